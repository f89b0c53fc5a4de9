#pragma once

#include <QObject>

#include "platform/runtime/Event.h"

namespace tessivar {

// Turns one signal of a QML item, known only by its signature, into an event. It lives as long as the item.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    static SignalRelay& Of(QObject& sender, const char* signature);

    Event<> OnRaised;

private:
    using QObject::QObject;
    Q_SLOT void Raise();
};

} // namespace tessivar
