#include "battle/views/playback/EffectVisuals.h"

#include "battle/views/playback/ActionVisualizer.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioManager.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr float SummonAnimDuration = 0.3f, SpellAnimDuration = 0.4f, BuffAnimDuration = 0.2f;
constexpr float PopupDuration = 0.3f, AreaSpellDelay = 0.3f;
constexpr float BounceDuration = 0.3f, PauseAfterBounce = 0.1f, TransformLead = 0.2f;

void ShowBuff(const BattleVFXManager& vfx, UnitView& unit, UnitStats change) {
    const bool isGain = change.attack > 0 || change.hp > 0;
    isGain ? vfx.PlayBuffFX(unit) : vfx.PlayDebuffFX(unit);
    AudioManager::Play(isGain ? SFXType::SpellBuff : SFXType::SpellDebuff);
    unit.ApplyBuff(change);
}

void ShowEffectOnUnit(const BattleVFXManager& vfx, const GameAction& action, UnitView& unit) {
    using enum EffectType;
    switch (action.effectType) {
    case Heal: vfx.SpawnHealPopup(unit.WorldPosition(), action.effectValue); return vfx.PlayHealFX(unit);
    case BuffAtk:
    case BuffHp:
    case BuffBoth: return ShowBuff(vfx, unit, {.attack = action.effectValue, .hp = action.effectValue2});
    case DebuffAtk:
    case DebuffHp:
    case DebuffBoth: return ShowBuff(vfx, unit, {.attack = -action.effectValue, .hp = -action.effectValue2});
    default: return;
    }
}

// Answers the element that the area is to be shown in.
Element BeginArea(Playback& playback, const GameAction& action) {
    const Element cached = playback.spell.element;
    const Element element = cached != Element::None ? cached : static_cast<Element>(action.value2);
    playback.spell.hasPatternFXPlayed = true;
    PlaySpellCue(element);
    return element;
}

} // namespace

Routine VisualizeSpawnVisual(Playback& playback, const GameAction& action) {
    UnitView* unit = playback.GetUnitView(action.sourceSide, action.sourceIndex);
    if (!unit) {
        Log::Warning("[ActionVisualizer] SpawnVisual: unit not found ({0},{1})", action.sourceSide,
                     action.sourceIndex);
        co_return;
    }
    co_await playback.vfx.PlayEntrance(unit, action.unitType);
    unit->SetStealthed(UnitContent::HasStealth(action.unitType));
    co_await Seconds(SummonAnimDuration);
    Log::Info("[ActionVisualizer] SpawnVisual complete: ({0},{1})", action.sourceSide, action.sourceIndex);
    playback.visualizer.OnUnitSpawned(action.sourceSide, action.sourceIndex, action.unitType);
}

Routine VisualizeEffect(Playback& playback, const GameAction& action) {
    Log::Info("[ActionVisualizer] Effect: {0}, CardId={1}", action.effectType, action.cardId);
    if (action.effectType == EffectType::SummonFromDeck || action.effectType == EffectType::SummonFromDiscard)
        playback.vfx.AdmitRecruits(action.value);
    else if (UnitView* unit = playback.GetLivingUnit(action.targetSide, action.targetIndex))
        ShowEffectOnUnit(playback.vfx, action, *unit);
    co_await Seconds(SpellAnimDuration);
}

Routine VisualizePatternFX(Playback& playback, const GameAction& action) {
    const Element element = BeginArea(playback, action);
    playback.vfx.PlayPatternFX(action.targetSide, action.targetIndex, static_cast<PatternId>(action.value),
                               element);
    Log::Info("[ActionVisualizer] ★ PatternFX: side={0} origin={1} pattern={2} element={3}",
              action.targetSide, action.targetIndex, action.value, element);
    co_await Seconds(AreaSpellDelay);
}

Routine VisualizeAreaFX(Playback& playback, const GameAction& action) {
    const Element element = BeginArea(playback, action);
    playback.vfx.PlayFilteredAreaFX(action.sourceSide, static_cast<TargetFilter>(action.value), element);
    Log::Info("[ActionVisualizer] ★ AreaFX: caster={0} filter={1} element={2}", action.sourceSide,
              static_cast<TargetFilter>(action.value), element);
    co_await Seconds(AreaSpellDelay);
}

Routine VisualizeApplyBuff(Playback& playback, const GameAction& action, UnitView& unit) {
    ShowBuff(playback.vfx, unit, action.Buff());
    co_await Seconds(BuffAnimDuration);
    Log::Info("[ActionVisualizer] ApplyBuff complete: ({0},{1}) ATK+{2}/HP+{3}", action.targetSide,
              action.targetIndex, action.value, action.value2);
}

Routine VisualizeSilence(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.vfx.PlayFXOnUnit(unit, "silence");
    playback.vfx.SpawnCustomPopup(unit.WorldPosition(), Loc::Get("battle.vfx.silence"), {0.5f, 0.5f, 0.5f});
    unit.Silence();
    AudioManager::Play(SFXType::SpellDebuff);
    co_await Seconds(BuffAnimDuration);
    Log::Info("[ActionVisualizer] Silence: ({0},{1})", action.targetSide, action.targetIndex);
}

Routine VisualizeBounce(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.vfx.SpawnCustomPopup(unit.WorldPosition(), Loc::Get("battle.vfx.bounce"), {0.3f, 0.6f, 1});
    playback.vfx.PlayFXOnUnit(unit, "bounce");
    AudioManager::Play(SFXType::CardDraw);
    unit.PlayBounceAnimation(BounceDuration);
    co_await Seconds(BounceDuration + PauseAfterBounce);
    Log::Info("[ActionVisualizer] Bounce: ({0},{1})", action.targetSide, action.targetIndex);
}

Routine VisualizeTransform(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.vfx.SpawnCustomPopup(unit.WorldPosition(), Loc::Get("battle.vfx.transform"), {0.8f, 0.4f, 1});
    playback.vfx.PlayFXOnUnit(unit, "transform");
    AudioManager::Play(SFXType::CardSpell);
    co_await Seconds(TransformLead);

    if (const UnitDef* def = UnitContent::TryGetDef(action.unitType)) {
        const bool wasActionable = unit.actionable;
        unit.Setup(*def, {.attack = def->atk, .hp = def->maxHp});
        unit.Show();
        unit.SetActionable(wasActionable);
        unit.SetStealthed(def->hasStealth);
    }
    playback.vfx.PlayBuffFX(unit);
    unit.PlaySpawnAnimation();
    co_await Seconds(SummonAnimDuration);
    Log::Info("[ActionVisualizer] Transform: ({0},{1}) -> type={2}", action.targetSide, action.targetIndex,
              action.unitType);
}

Routine VisualizeGrantKeyword(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.vfx.OnGrantKeyword(unit, action.value);
    co_await Seconds(PopupDuration);
    Log::Info("[ActionVisualizer] GrantKeyword: ({0},{1}) keyword={2}", action.targetSide, action.targetIndex,
              action.value);
}

} // namespace tessivar
