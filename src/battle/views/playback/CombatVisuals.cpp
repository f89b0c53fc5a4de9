/*
 * Shows blows, wounds, heals and deaths as coroutines that look up a unit's view, start its
 * animation and sounds, and wait for the animation's callback up to a time limit. Two pieces of
 * state in Playback tie the routines together. The count from DeathsShown tells VisualizeDeath
 * that a lethal hit has already played the death, and playback.spell tells VisualizeTakeDamage
 * that an area clip has already covered the blow. Attacks and deaths end by raising an event of
 * the visualizer, once the waiting is over.
 */
#include "battle/views/playback/CombatVisuals.h"

#include "battle/views/playback/ActionVisualizer.h"
#include "battle/views/unit/UnitView.h"
#include "battle/views/world/CameraZoomController.h"
#include "content/audio/AudioManager.h"
#include "content/cards/UnitContent.h"

namespace tessivar {
namespace {

// How much longer than its animation a routine waits for the animation to call back.
constexpr float AttackGrace = 0.3f, HitGrace = 0.3f, DeathGrace = 0.5f, DeathAfterHitGrace = 1;
// These are waits of their own, whereas the graces above only stretch the limit of a wait that a
// callback can end sooner.
constexpr float BaseEffectPause = 0.2f, PauseBeforeDeath = 0.2f, PauseAfterHit = 0.15f, PauseAfterHeal = 0.3f;
// No unit has more hit points; a larger heal is a full one.
constexpr int LargestHeal = 255;
// Where an attacker with no unit to face lunges, from where it stands.
constexpr Vec3 LungeWithoutTarget{0, 0, 1};

// Lets a routine wait for an animation's callback, which may outlive the routine.
class Completion {
public:
    UnitView::Callback Callback(UnitView::Callback then = {}) const {
        // Captures a share of the flag and not `this`, so a call that comes after the Completion
        // is gone still writes to a living bool.
        return [flag = done, then = std::move(then)] {
            *flag = true;
            // `then` is empty when the caller needs nothing beyond the flag.
            if (then) then();
        };
    }
    Routine Wait(float limit) const {
        // Ends at the callback or at the limit and does not tell which, so callers carry on as if
        // the animation had finished. An animation that never calls back delays playback but
        // cannot block it.
        return WaitUntil([flag = done] { return *flag; }, limit);
    }

private:
    // Nothing lowers the flag again, so one Completion serves one animation. Waiting for a death
    // on the Completion of the hit before it would end at once.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

std::string NameOf(const UnitView& unit) {
    return FromQt(unit.objectName());
}

// Shared by both kinds of attack; the caller has checked that the attacker is there. With the
// default attackAnimDuration the wait lasts at most 0.4 + 0.3 = 0.7 s.
Routine Lunge(Playback& playback, UnitView& attacker, Vec3 aim) {
    const Completion attack;
    attacker.BreakStealth();
    attacker.PlayAttackAnimation(aim, {}, attack.Callback());
    attacker.PlayAttackSound();
    co_await attack.Wait(playback.visualizer.attackAnimDuration + AttackGrace);
}

} // namespace

// A source that has died still lends the blow its look: its view remembers what it was.
void ActionVisualizer::PlayImpactFX(const GameAction& action, const UnitView* unit) const {
    if (!unit) return;
    const UnitView& target = *unit;
    // Three outcomes: a source with a tribe or an element plays the impact clip, a source with
    // neither plays the plain hit clip, and no source at all plays the spell clip.
    if (const UnitView* source = playback->GetUnitView(action.sourceSide, action.sourceIndex)) {
        // A unit type of 0 or a type without a definition leaves tribe and element at None, which
        // leads to the plain hit clip.
        const UnitDef* def = source->UnitType() > 0 ? UnitContent::TryGetDef(source->UnitType()) : nullptr;
        const Tribe tribe = def ? def->tribe : Tribe::None;
        const Element element = def ? def->element : Element::None;
        if (tribe != Tribe::None || element != Element::None) {
            playback->vfx.PlayImpactFX(target, tribe, element);
            return lines.Info("[ActionVisualizer] PlayImpactFX: tribe={0}, element={1} on {2}", tribe,
                              element, NameOf(target));
        }
        playback->vfx.PlayHitFX(target);
        return lines.Info("[ActionVisualizer] PlayHitFX (no def) on {0}", NameOf(target));
    }
    const Element element = GetEffectElementFromAction(action);
    playback->vfx.PlaySpellFX(target, element);
    lines.Info("[ActionVisualizer] PlaySpellFX (Testament/Spell) element={0} on {1}", element,
               NameOf(target));
}

Routine VisualizeAttack(Playback& playback, const GameAction& action) {
    // Drops the cached element and the area flag even if the attacker turns out to be missing.
    // Otherwise an earlier area spell would keep VisualizeTakeDamage from playing this blow's own
    // clip.
    playback.spell = {};
    UnitView* attacker = playback.GetLivingUnit(action.sourceSide, action.sourceIndex);
    const UnitView* target = playback.GetUnitView(action.targetSide, action.targetIndex);
    // Leaves before OnAttackCompleted, so listeners hear nothing of an attack that was not shown.
    if (!attacker) {
        playback.Lines().Warning("[ActionVisualizer] Attack: attacker not found");
        co_return;
    }
    // Turns the attacker towards its target: standing at x = 2 it is flipped for a target at 1,
    // but not for one at 3 or at 2.
    if (target) attacker->SetFlipX(target->worldX < attacker->worldX);
    const Vec3 aim = target ? target->WorldPosition() : attacker->WorldPosition() + LungeWithoutTarget;
    co_await Lunge(playback, *attacker, aim);
    // Undoes the turn made for the blow. At rest a unit is flipped exactly when it is not on the
    // local side, the rule VisualizeSpawnVisual also follows.
    attacker->SetFlipX(action.sourceSide != playback.localSide);
    playback.visualizer.OnAttackCompleted(action.sourceSide, action.sourceIndex);
}

Routine VisualizeAttackBase(Playback& playback, const GameAction& action) {
    // No attacker is a normal case here, since an effect can hit a base; a short pause then takes
    // the place of the lunge.
    if (UnitView* attacker = playback.GetLivingUnit(action.sourceSide, action.sourceIndex)) {
        playback.Lines().Info("[ActionVisualizer] AttackBase: attacker={0}, damage={1}", action.sourceIndex,
                              action.value);
        co_await Lunge(playback, *attacker, attacker->WorldPosition() + LungeWithoutTarget);
    } else {
        playback.Lines().Info("[ActionVisualizer] AttackBase (effect): no attacker unit, damage={0}",
                              action.value);
        co_await playback.Wait(BaseEffectPause);
    }
    // Sound and shake come after the lunge or the pause, so the base reacts once the blow has been
    // shown.
    AudioManager::Play(SFXType::PlayerDamage);
    if (auto* camera = CameraZoomController::Find()) camera->ShakeOnBaseHit();
    playback.Lines().Info("[ActionVisualizer] AttackBase complete: dmg={0}", action.value);
    // Raised on both paths, unlike in VisualizeAttack, with the source cell just as the action
    // gives it.
    playback.visualizer.OnAttackCompleted(action.sourceSide, action.sourceIndex);
}

// A cell emptied earlier in the chain shows nothing: its view is hidden, and a popup would float over no one.
Routine VisualizeTakeDamage(Playback& playback, const GameAction& action) {
    const ActionVisualizer& settings = playback.visualizer;
    UnitView* target = playback.GetUnitView(action.targetSide, action.targetIndex);
    if (!target) {
        playback.Lines().Warning(
            "[ActionVisualizer] TakeDamage: target not found - TargetSide={0}, TargetIndex={1}",
            action.targetSide, action.targetIndex);
        co_return;
    }
    if (!target->IsShown()) {
        playback.Lines().Info("[ActionVisualizer] TakeDamage: cell ({0},{1}) is empty - skipping",
                              action.targetSide, action.targetIndex);
        co_return;
    }
    // A type of 0 skips this check. If the action expects type 7 and the cell now shows type 9,
    // the cell has been refilled and the newcomer must not take the damage.
    if (action.unitType > 0 && action.unitType != target->UnitType()) {
        playback.Lines().Warning(
            "[ActionVisualizer] TakeDamage: unit type mismatch! Expected={0}, Actual={1} - "
            "SKIPPING",
            action.unitType, target->UnitType());
        co_return;
    }
    // A second lethal hit would raise the DeathsShown count again for a death that is already
    // under way.
    if (target->IsDying()) {
        playback.Lines().Info("[ActionVisualizer] TakeDamage SKIPPED: {0} is already dying", NameOf(*target));
        co_return;
    }
    playback.Lines().Info("[ActionVisualizer] TakeDamage: target={0}, damage={1}, resultsInDeath={2}",
                          action.targetIndex, action.value, action.resultsInDeath);

    // The board leaves the unit views to playback, so the blow itself lowers what the view shows.
    target->TakeDamage(action.value);
    playback.visualizer.SpawnDamagePopup(target->WorldPosition(), action.value);
    // BeginArea in EffectVisuals.cpp sets this flag; the area clip has then shown the element, and
    // a clip on each unit would repeat it.
    if (playback.spell.hasPatternFXPlayed)
        playback.Lines().Info(
            "[ActionVisualizer] TakeDamage: ImpactFX skipped (PatternFX already played element FX)");
    else
        playback.visualizer.PlayImpactFX(action, target);
    target->PlayHitSound();

    const Completion hit;
    // Copied into the callbacks below, which may run after this routine and its locals are gone.
    const std::string name = NameOf(*target);
    if (action.resultsInDeath) {
        // Set before the first wait, so that further damage to this unit stops at the IsDying
        // check above.
        target->SetDyingState(true);
        playback.Lines().Info("[ActionVisualizer] ★ Set dying state for {0}", name);
        target->PlayHitAnimation(hit.Callback([&lines = playback.Lines(), name] {
            lines.Info("[ActionVisualizer] ★ Hit anim complete for {0}", name);
        }));
        // With the default settings and at normal speed a lethal hit takes at most 0.25 + 0.3 s
        // here, 0.2 s of pause and 0.5 + 1 s for the death: 2.25 s in all.
        co_await hit.Wait(settings.hitAnimDuration + HitGrace);
        co_await playback.Wait(PauseBeforeDeath);

        playback.Lines().Info("[ActionVisualizer] ★ Starting death for {0}", name);
        // Counted by cell, for the Death action that follows: the count goes from 0 to 1 here and
        // back to 0 in VisualizeDeath, which then does not play the death again.
        ++playback.DeathsShown(action.targetSide, action.targetIndex);
        const Completion death;
        // Read before the wait, because the view may show another unit by the time OnUnitDied is
        // raised.
        const int unitType = target->UnitType();
        playback.visualizer.PlayDeathFX(*target);
        target->PlayDeathSound();
        target->PlayDeathAnimation(death.Callback([&lines = playback.Lines(), name] {
            lines.Info("[ActionVisualizer] ★ Death animation complete for {0}", name);
        }));
        co_await death.Wait(settings.deathAnimDuration + DeathAfterHitGrace);
        playback.visualizer.OnUnitDied(action.targetSide, action.targetIndex, unitType);
    } else {
        target->PlayHitAnimation(hit.Callback());
        co_await hit.Wait(settings.hitAnimDuration + HitGrace);
        co_await playback.Wait(PauseAfterHit);
    }
    playback.Lines().Info("[ActionVisualizer] TakeDamage complete: ({0},{1}) dmg={2}", action.targetSide,
                          action.targetIndex, action.value);
}

Routine VisualizeTakeHeal(Playback& playback, const GameAction& action) {
    UnitView* target = playback.GetLivingUnit(action.targetSide, action.targetIndex);
    if (!target) co_return;
    // A heal of 255 is still applied and shown as a number; 256 goes to ShowFullHeal, and the
    // oversized value never reaches a popup.
    if (action.value > LargestHeal) {
        playback.vfx.ShowFullHeal(*target);
    } else {
        target->Heal(action.value);
        playback.visualizer.SpawnHealPopup(target->WorldPosition(), action.value);
        playback.visualizer.PlayHealFX(*target);
    }
    co_await playback.Wait(PauseAfterHeal);
}

// A lethal hit has started this death already; the cell may meanwhile hold a newcomer, which must not die in
// the old unit's place.
Routine VisualizeDeath(Playback& playback, const GameAction& action) {
    const ActionVisualizer& settings = playback.visualizer;
    // The unit that dies is the action's source, not its target.
    const int side = action.sourceSide, index = action.sourceIndex;
    UnitView* unit = playback.GetUnitView(side, index);
    // Points at the count itself, so that lowering it below changes what Playback holds.
    int* shown = unit ? &playback.DeathsShown(side, index) : nullptr;
    // A hidden unit is skipped only while the count is 0. With a count left, the routine must go
    // on to take it down, or the next death in this cell would be mistaken for one already shown.
    if (!unit || (!unit->IsShown() && *shown == 0)) {
        playback.Lines().Info("[ActionVisualizer] Death: unit already removed ({0},{1}) - skipping", side,
                              index);
        co_return;
    }
    if (*shown > 0) {
        --*shown;
        // The unit in the cell is not dying, so the counted death is over and there is nothing to
        // wait for.
        if (!unit->IsDying()) co_return;
        playback.Lines().Info("[ActionVisualizer] Death: already dying ({0},{1}) - waiting for completion",
                              side, index);
        // The life handle is tested first: if the view is destroyed during the wait, the condition
        // ends it without touching `unit`.
        co_await WaitUntil([unit, life = unit->Life()] { return !life.IsAlive() || !unit->IsShown(); },
                           settings.deathAnimDuration + DeathGrace);
        co_return;
    }
    // From here on no lethal hit has shown this death, so it is played in full and OnUnitDied is
    // raised here.
    unit->SetDyingState(true);
    playback.Lines().Info("[ActionVisualizer] Death: starting death animation for {0}", NameOf(*unit));
    const Completion death;
    const int unitType = unit->UnitType();
    playback.visualizer.PlayDeathFX(*unit);
    unit->PlayDeathAnimation(death.Callback());
    co_await death.Wait(settings.deathAnimDuration + DeathGrace);
    playback.visualizer.OnUnitDied(side, index, unitType);
    playback.Lines().Info("[ActionVisualizer] Death complete: ({0},{1})", side, index);
}

} // namespace tessivar
