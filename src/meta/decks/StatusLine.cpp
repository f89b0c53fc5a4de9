/*
 * Writes each message to the log under the scene's tag, then shows the label, which disabling the
 * component had hidden.
 */
#include "meta/decks/StatusLine.h"

#include "platform/runtime/Log.h"

namespace tessivar {

void StatusLine::SetStatus(const std::string& message) {
    Log::Info("[{0}] {1}", FromQt(logTag), message);
    statusText.SetText(message);
    statusText.SetActive(true);
}

} // namespace tessivar
