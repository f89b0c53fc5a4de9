/*
 * Hands the moments of a clip on to a unit view. The receivers all go through Reach, which looks
 * for the target again while there is none, climbing from this item through its parents. The view
 * found is kept in targetUnitView, so later calls skip the climb.
 */
#include "battle/views/unit/AnimationEventForwarder.h"

#include "battle/views/unit/UnitView.h"
#include "platform/runtime/Log.h"

namespace tessivar {

UnitView* AnimationEventForwarder::Target() const {
    return targetUnitView.Get();
}

void AnimationEventForwarder::FindTarget() {
    // A target that is already set wins over the search. With autoFindUnitView off, a missing
    // target is neither looked for nor warned about.
    if (!autoFindUnitView || targetUnitView) return;
    // The climb starts at this item itself and stops at the first unit view, so the nearest one
    // wins.
    for (QQuickItem* item = this; item; item = item->parentItem())
        if (auto* unit = qobject_cast<UnitView*>(item)) {
            targetUnitView = unit;
            return;
        }
    Log::Warning("[AnimationEventForwarder] UnitView not found in parent hierarchy of {0}",
                 FromQt(objectName()));
}

UnitView* AnimationEventForwarder::Reach(std::string_view method) {
    if (!targetUnitView) FindTarget();
    UnitView* target = Target();
    if (logEvents)
        Log::Info("[AnimEventForwarder] {0} -> {1}", method, target ? FromQt(target->objectName()) : "null");
    return target;
}

void AnimationEventForwarder::OnAnimAttackHit() {
    if (UnitView* unit = Reach("OnAnimAttackHit")) unit->OnAnimAttackHit();
}

void AnimationEventForwarder::OnAnimAttackEnd() {
    if (UnitView* unit = Reach("OnAnimAttackEnd")) unit->OnAnimAttackEnd();
}

void AnimationEventForwarder::OnAnimHitEnd() {
    if (UnitView* unit = Reach("OnAnimHitEnd")) unit->OnAnimHitEnd();
}

void AnimationEventForwarder::OnAnimDeathEnd() {
    if (UnitView* unit = Reach("OnAnimDeathEnd")) unit->OnAnimDeathEnd();
}

void AnimationEventForwarder::OnAnimPlaySound(const std::string& soundName) {
    if (UnitView* unit = Reach("OnAnimPlaySound")) unit->OnAnimPlaySound(soundName);
}

void AnimationEventForwarder::OnAnimPlayEffect(const std::string& effectName) {
    if (UnitView* unit = Reach("OnAnimPlayEffect")) unit->OnAnimPlayEffect(effectName);
}

void AnimationEventForwarder::OnFXComplete() {
    if (UnitView* unit = Reach("OnFXComplete")) unit->OnFXComplete();
}

// Nothing is deleted here: a reachable unit switches off its effect, and otherwise the parent item
// is only deactivated.
void AnimationEventForwarder::DestroySelf() {
    if (UnitView* unit = Reach("DestroySelf"))
        unit->OnFXComplete();
    else if (parentItem())
        Widget(parentItem()).SetActive(false);
}

} // namespace tessivar
