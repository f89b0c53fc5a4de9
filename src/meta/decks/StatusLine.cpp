#include "meta/decks/StatusLine.h"

#include "platform/runtime/Log.h"

namespace tessivar {

void StatusLine::SetStatus(const std::string& message) {
    Log::Info("[{0}] {1}", FromQt(logTag), message);
    fade.Kill();
    statusText.SetText(message);
    statusText.SetAlpha(1);
    statusText.SetActive(true);
    fade = Tween(statusText.Alpha(), 0, fadeSeconds).SetDelay(holdSeconds).OnComplete(*this, [this] {
        statusText.SetActive(false);
    });
}

} // namespace tessivar
