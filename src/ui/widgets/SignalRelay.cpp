/*
 * Connects a signal found by its signature to an event that C++ can subscribe to. `Of` keeps one
 * relay for each signature as a direct child of the sender, named after it, so later calls share
 * the same event.
 */
#include "ui/widgets/SignalRelay.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Strand.h"

namespace tessivar {

SignalRelay& SignalRelay::Of(QObject& sender, const char* signature) {
    const auto name = QString::fromLatin1(signature);
    if (auto* existing = sender.findChild<SignalRelay*>(name, Qt::FindDirectChildrenOnly)) return *existing;

    auto& relay = *new SignalRelay(&sender);
    relay.setObjectName(name);
    const int signal = sender.metaObject()->indexOfSignal(signature);
    // The relay is returned even so, but its event is not raised by the sender.
    if (signal < 0)
        Log::Error("[Ui] {0} has no signal {1}", sender.metaObject()->className(), signature);
    else
        QMetaObject::connect(&sender, signal, &relay, staticMetaObject.indexOfSlot("Raise()"));
    return relay;
}

// An exception must not unwind through Qt.
void SignalRelay::Raise() {
    try {
        OnRaised();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}

} // namespace tessivar
