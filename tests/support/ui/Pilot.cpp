/*
 * Drives a virtual screen frame by frame and turns item names into taps. Each wait is a loop of
 * single steps measured on the runtime's clock. A tap by name first finds the shown item, checks
 * that it has a size and that its centre is on screen and uncovered, and then presses and releases
 * there with at least a frame between.
 */
#include "support/ui/Pilot.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "support/ui/Visibility.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

QPointF CenterOf(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

void ScrollTowards(QQuickItem& list, const QQuickItem& item) {
    // `away` is how far the item's centre lies from the middle of the list's view; scrolling by it
    // centres the item, as far as the content's ends allow.
    const QPointF away = item.mapToItem(&list, CenterOf(item)) - CenterOf(list);
    const auto scroll = [&](const char* place, const char* origin, const char* extent, qreal view, qreal by) {
        const qreal first = list.property(origin).toReal();
        const qreal range = list.property(extent).toReal() - view;
        // Content no larger than the view leaves nothing to scroll, and `std::clamp` needs a lower
        // bound that does not exceed the upper.
        if (range > 0)
            list.setProperty(place, std::clamp(list.property(place).toReal() + by, first, first + range));
    };
    scroll("contentX", "originX", "contentWidth", list.width(), away.x());
    scroll("contentY", "originY", "contentHeight", list.height(), away.y());
}

} // namespace

void Pilot::Step() {
    screen.Step(runtime);
    if (afterStep) afterStep();
}

void Pilot::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Pilot::WaitUntil(const std::function<bool()>& condition, double limit) {
    const auto scope = runtime.Enter();
    const double end = Time::RealNow() + limit - Clock::Tolerance;
    // The condition is tested before the time, so it still counts in the last frame, and a limit
    // of 0 tests it once without stepping.
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Step();
    }
    return true;
}

QQuickItem* Pilot::Find(std::string_view name, std::string_view text) const {
    int skip = 0;
    if (const auto bracket = name.find('['); bracket != name.npos && name.ends_with(']')) {
        // For "name[2]" the bracket is at 4 of 7 characters, so 7 - 4 - 2 = 1 digit is read. An
        // index that does not parse becomes -1, which the countdown below never brings to 0.
        skip = ParseInt(name.substr(bracket + 1, name.size() - bracket - 2)).value_or(-1);
        name = name.substr(0, bracket);
    }
    QString within;
    if (const auto slash = name.rfind('/'); slash != name.npos) {
        within = ToQt(name.substr(0, slash));
        name = name.substr(slash + 1);
    }
    const auto wanted = ToQt(name);
    const auto isWithin = [&](const QQuickItem& item) {
        for (const auto* outer = item.parentItem(); outer; outer = outer->parentItem())
            if (outer->objectName() == within) return true;
        return within.isEmpty();
    };
    const auto matches = [&](QQuickItem& item) {
        return (text.empty() || TextOf(item).find(text) != text.npos) && isWithin(item);
    };
    // `skip` counts down only for items that pass the name and text checks, since `&&` stops at
    // the first failure.
    for (auto* item : ShownItems(*screen.Window().contentItem()))
        if (item->objectName() == wanted && matches(*item) && skip-- == 0) return item;
    return nullptr;
}

QQuickItem& Pilot::Expect(std::string_view name, std::string_view text) const {
    if (auto* item = Find(name, text)) return *item;
    auto* other = Find(name);
    throw PilotError(other ? Format("{0} reads \"{1}\", not \"{2}\"", name, TextOf(*other), text)
                           : Format("{0} is not shown", name));
}

QPointF Pilot::Reach(std::string_view name) const {
    auto& item = Expect(name);
    const QPointF place = item.mapToScene(CenterOf(item));
    if (item.size().isEmpty()) throw PilotError(Format("{0} has no size", name));
    if (!IsOnScreen(item, place)) throw PilotError(Format("{0} is off screen", name));
    if (const auto* cover = CoverOf(item, place))
        throw PilotError(Format("{0} is covered by {1}", name, Describe(*cover)));
    return place;
}

bool Pilot::CanTap(std::string_view name) const {
    auto* item = Find(name);
    if (!item || !item->isEnabled() || item->size().isEmpty()) return false;
    const QPointF place = item->mapToScene(CenterOf(*item));
    return IsOnScreen(*item, place) && !CoverOf(*item, place);
}

void Pilot::TapAt(QPointF place, double holdSeconds) {
    const auto scope = runtime.Enter();
    screen.Press(place);
    Wait(std::max(holdSeconds, Runtime::FrameSeconds));
    screen.Release(place);
    Step();
}

void Pilot::Reveal(std::string_view name) {
    const auto scope = runtime.Enter();
    auto& item = Expect(name);
    // The innermost list moves first, so each outer one measures the item where that has left it.
    for (auto* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
        if (ancestor->inherits("QQuickFlickable")) ScrollTowards(*ancestor, item);
    Step();
}

void Pilot::Shot(const std::string& file) {
    const auto scope = runtime.Enter();
    screen.Draw(); // The software renderer shows a layered item one drawing late.
    if (!screen.Draw().save(ToQt(file), "PNG")) throw PilotError("cannot write " + file);
}

} // namespace tessivar
