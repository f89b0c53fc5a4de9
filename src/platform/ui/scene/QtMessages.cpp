/*
 * Replaces Qt's message handler for the whole process with one that writes tagged lines to the
 * log.
 */
#include "platform/ui/scene/QtMessages.h"

#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Convert.h"

namespace tessivar {

void RouteQtMessagesToLog() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        const auto level = type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info
                           : type == QtWarningMsg                  ? LogLevel::Warning
                                                                   : LogLevel::Error;
        // Asking first spares the text conversion when the level is off. Critical and fatal
        // messages arrive here as errors.
        if (Log::IsOn(level)) Log::Write(level, std::string(QtMessageTag) + FromQt(message));
    });
}

} // namespace tessivar
