#include "battle/views/playback/CombatVisuals.h"

#include "battle/views/playback/ActionVisualizer.h"
#include "battle/views/unit/UnitView.h"
#include "battle/views/world/CameraZoomController.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

// The longest waits for an animation to call back.
constexpr float AttackLimit = 0.7f, HitLimit = 0.55f;
// The longest waits for a death that its own action starts, and for one that follows a lethal hit.
constexpr float DeathLimit = 1, DeathAfterHitLimit = 1.5f;
constexpr float BaseEffectPause = 0.2f, PauseBeforeDeath = 0.2f, PauseAfterHit = 0.15f, PauseAfterHeal = 0.3f;
constexpr float BoltFlightTime = 0.2f;
// No unit has more hit points; a larger heal is a full one.
constexpr int LargestHeal = 255;
// From the middle of the arena to the outer edge of a board, behind which its base lies.
constexpr float BaseDistance = 8.6f;

// Lets a routine wait for an animation's callback, which may outlive the routine.
class Completion {
public:
    UnitView::Callback Callback() const {
        return [flag = done] { *flag = true; };
    }
    Routine Wait(float limit) const {
        return WaitUntil([flag = done] { return *flag; }, limit);
    }

private:
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

Vec3 BasePosition(const Playback& playback, int side, float depth) {
    return {side == playback.localSide ? -BaseDistance : BaseDistance, 0, depth};
}

void StrikeBase(const Playback& playback, Vec3 place) {
    playback.vfx.PlayFXAtPosition(place, "baseHit");
    AudioManager::Play(SFXType::PlayerDamage);
    if (auto* camera = CameraZoomController::Find()) camera->ShakeOnBaseHit();
}

Routine Lunge(Playback& playback, UnitView& attacker, Vec3 aim, UnitView::Callback onHit) {
    const Completion attack;
    playback.lastAttacker = &attacker;
    attacker.BreakStealth();
    attacker.PlayAttackAnimation(aim, std::move(onHit), attack.Callback());
    attacker.PlayAttackSound();
    co_await attack.Wait(AttackLimit);
}

Routine Die(Playback& playback, UnitView& unit, int side, int index, float limit) {
    const Completion death;
    const int unitType = unit.UnitType();
    playback.vfx.PlayDeathFX(unit);
    unit.PlayDeathSound();
    unit.PlayDeathAnimation(death.Callback());
    co_await death.Wait(limit);
    playback.visualizer.OnUnitDied(side, index, unitType);
}

Element GetEffectElementFromAction(const Playback& playback, const GameAction& action) {
    if (playback.spell.element != Element::None) return playback.spell.element;
    const CardDef* card = CardContent::TryGetDef(action.cardId);
    return card ? card->GetElement() : Element::None;
}

void PlaySpellDamageFX(const Playback& playback, const UnitView& target, Element element) {
    playback.vfx.PlaySpellFX(target, element);
    PlaySpellCue(element);
}

// A source that has died still lends the blow its look: its view remembers what it was.
void PlayImpactFX(const Playback& playback, const GameAction& action, const UnitView& target) {
    if (const UnitView* source = playback.GetUnitView(action.sourceSide, action.sourceIndex)) {
        const UnitDef* def = UnitContent::TryGetDef(source->UnitType());
        if (def && (def->tribe != Tribe::None || def->element != Element::None))
            return playback.vfx.PlayImpactFX(target, def->tribe, def->element);
        return playback.vfx.PlayHitFX(target);
    }
    PlaySpellDamageFX(playback, target, GetEffectElementFromAction(playback, action));
}

// The unit whose effect deals the damage from afar, if there is one.
const UnitView* FindShooter(const Playback& playback, const GameAction& action, const UnitView* target) {
    const UnitView* source = playback.GetUnitView(action.sourceSide, action.sourceIndex);
    const bool isMelee = source == playback.lastAttacker || target == playback.lastAttacker;
    return source == target || isMelee || playback.spell.hasPatternFXPlayed ? nullptr : source;
}

} // namespace

Routine VisualizeAttack(Playback& playback, const GameAction& action) {
    playback.spell = {};
    UnitView* attacker = playback.GetLivingUnit(action.sourceSide, action.sourceIndex);
    if (!attacker) {
        Log::Warning("[ActionVisualizer] Attack: attacker not found");
        co_return;
    }
    const UnitView* target = playback.GetUnitView(action.targetSide, action.targetIndex);
    const Vec3 aim =
        target ? target->WorldPosition() : BasePosition(playback, action.targetSide, attacker->worldZ);
    const UnitView::Callback clash = [&vfx = playback.vfx, aim] { vfx.PlayFXAtPosition(aim, "clash"); };

    attacker->SetFlipX(aim.x < attacker->worldX);
    co_await Lunge(playback, *attacker, aim, clash);
    attacker->SetFlipX(action.sourceSide != playback.localSide);
    playback.visualizer.OnAttackCompleted(action.sourceSide, action.sourceIndex);
}

Routine VisualizeAttackBase(Playback& playback, const GameAction& action) {
    if (UnitView* attacker = playback.GetLivingUnit(action.sourceSide, action.sourceIndex)) {
        Log::Info("[ActionVisualizer] AttackBase: attacker={0}, damage={1}", action.sourceIndex,
                  action.value);
        const Vec3 aim = BasePosition(playback, OtherSide(action.sourceSide), attacker->worldZ);
        const UnitView::Callback strike = [&playback, aim] { StrikeBase(playback, aim); };
        co_await Lunge(playback, *attacker, aim, strike);
    } else {
        Log::Info("[ActionVisualizer] AttackBase (effect): no attacker unit, damage={0}", action.value);
        co_await Seconds(BaseEffectPause);
        const int side = IsSide(action.targetSide) ? action.targetSide : OtherSide(action.sourceSide);
        StrikeBase(playback, BasePosition(playback, side, 0));
    }
    Log::Info("[ActionVisualizer] AttackBase complete: dmg={0}", action.value);
    playback.visualizer.OnAttackCompleted(action.sourceSide, action.sourceIndex);
}

Routine VisualizeTakeDamage(Playback& playback, const GameAction& action) {
    UnitView* target = playback.GetLivingUnit(action.targetSide, action.targetIndex);
    if (!target) {
        Log::Info("[ActionVisualizer] TakeDamage: target not found - TargetSide={0}, TargetIndex={1}",
                  action.targetSide, action.targetIndex);
        co_return;
    }
    Log::Info("[ActionVisualizer] TakeDamage: target={0}, damage={1}, resultsInDeath={2}", action.targetIndex,
              action.value, action.resultsInDeath);
    if (action.unitType > 0 && action.unitType != target->UnitType()) {
        Log::Info("[ActionVisualizer] TakeDamage: unit type mismatch! Expected={0}, Actual={1} - SKIPPING",
                  action.unitType, target->UnitType());
        co_return;
    }
    if (const UnitView* shooter = FindShooter(playback, action, target)) {
        playback.vfx.PlayLaunchFX(*shooter, *target);
        co_await Seconds(BoltFlightTime);
    }

    target->TakeDamage(action.value);
    const bool isLethal = action.resultsInDeath || target->DisplayedHp() == 0;
    playback.vfx.SpawnDamagePopup(target->WorldPosition(), action.value);
    if (!playback.spell.hasPatternFXPlayed) PlayImpactFX(playback, action, *target);
    target->PlayHitSound();
    target->SetDyingState(isLethal);

    const Completion hit;
    target->PlayHitAnimation(hit.Callback());
    co_await hit.Wait(HitLimit);
    co_await Seconds(isLethal ? PauseBeforeDeath : PauseAfterHit);
    Log::Info("[ActionVisualizer] TakeDamage complete: ({0},{1}) dmg={2}", action.targetSide,
              action.targetIndex, action.value);
    if (!isLethal) co_return;
    ++playback.deathsShown[action.targetSide][action.targetIndex];
    co_await Die(playback, *target, action.targetSide, action.targetIndex, DeathAfterHitLimit);
}

Routine VisualizeTakeHeal(Playback& playback, const GameAction& action) {
    UnitView* target = playback.GetLivingUnit(action.targetSide, action.targetIndex);
    if (!target) co_return;
    if (action.value > LargestHeal) {
        playback.vfx.ShowFullHeal(*target);
    } else {
        target->Heal(action.value);
        playback.vfx.SpawnHealPopup(target->WorldPosition(), action.value);
        playback.vfx.PlayHealFX(*target);
        AudioManager::Play(SFXType::SpellHeal);
    }
    co_await Seconds(PauseAfterHeal);
}

// After a lethal hit the cell is empty, or holds a newcomer that must not die in the old unit's place.
Routine VisualizeDeath(Playback& playback, const GameAction& action) {
    UnitView* unit = playback.GetUnitView(action.sourceSide, action.sourceIndex);
    if (!unit) co_return;
    if (int& shown = playback.deathsShown[action.sourceSide][action.sourceIndex]; shown > 0) {
        --shown;
    } else if (unit->IsAlive()) {
        co_await Die(playback, *unit, action.sourceSide, action.sourceIndex, DeathLimit);
        Log::Info("[ActionVisualizer] Death complete: ({0},{1})", action.sourceSide, action.sourceIndex);
    } else {
        Log::Info("[ActionVisualizer] Death: unit already removed ({0},{1}) - skipping", action.sourceSide,
                  action.sourceIndex);
    }
}

} // namespace tessivar
