#include "ui/scene/QtMessages.h"

#include "platform/runtime/Log.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

LogLevel LevelOf(QtMsgType type, const QString& message) {
    // Qt warns when the session has no runtime folder, and then makes one; and when a real window's render
    // loop brings an animation driver of its own, whereas the virtual clock's, installed first, stays.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains("XDG_RUNTIME_DIR") ||
        message.contains("animation driver already installed"))
        return LogLevel::Info;
    return type == QtWarningMsg ? LogLevel::Warning : LogLevel::Error;
}

} // namespace

void RouteQtMessagesToLog() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        const auto level = LevelOf(type, message);
        if (Log::IsOn(level)) Log::Write(level, "[Qt] " + FromQt(message));
    });
}

} // namespace tessivar
