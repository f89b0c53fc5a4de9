/*
 * Reaches the current runtime's registry, empties it and numbers the types.
 */
#include "platform/runtime/Services.h"

#include <atomic>

#include "platform/runtime/Runtime.h"

namespace tessivar {

Services& Services::Current() {
    return Runtime::Current().services;
}

void Services::Clear() {
    while (!kept.empty()) {
        // Held until its slots are empty, so `Find` already answers null when its destructor runs.
        const auto service = std::move(kept.back());
        kept.pop_back();
        for (auto& slot : slots)
            if (slot.object == service.get()) slot = {};
    }
}

std::size_t Services::NextIndex() {
    // Atomic, because all runtimes share the numbering, whatever their thread.
    static std::atomic<std::size_t> count = 0;
    return count++;
}

} // namespace tessivar
