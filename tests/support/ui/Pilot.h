#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/scene/VirtualScreen.h"

namespace tessivar {

// What a player tried could not be done, or what should be on screen is not.
struct PilotError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Uses a virtual screen as a player would. Items go by `objectName`; "name[2]" is the third shown item of
// that name, and "outer/name" one of that name inside an item named "outer". Whatever fails throws
// `PilotError`.
class Pilot {
public:
    Pilot(VirtualScreen& screen, Runtime& runtime) : screen(screen), runtime(runtime) {}

    void Step();
    void Wait(double seconds);
    // False if the condition still does not hold after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 60);

    // The shown item of that name whose text contains `text`, or null.
    QQuickItem* Find(std::string_view name, std::string_view text = {}) const;
    QQuickItem& Expect(std::string_view name, std::string_view text = {}) const;
    // Where a tap on the item lands. Fails when it is hidden, off screen or covered.
    QPointF Reach(std::string_view name) const;
    // Whether the item is enabled and within reach.
    bool CanTap(std::string_view name) const;

    void Tap(std::string_view name) { TapAt(Reach(name)); }
    void TapAt(QPointF place, double holdSeconds = 0);
    // Scrolls the lists around the item until it is in view.
    void Reveal(std::string_view name);
    void Shot(const std::string& file);

    VirtualScreen& screen;
    Runtime& runtime;
    // Runs after every frame.
    std::function<void()> afterStep;
};

} // namespace tessivar
