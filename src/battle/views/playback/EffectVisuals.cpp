/*
 * Shows what cards and effects do apart from blows: summons, stat changes, area clips, silence,
 * bounces, transformations and granted keywords. Each routine starts its clips, sounds or popups,
 * updates the unit's view where needed, and waits for a set time, not for a callback. The spawn
 * and effect routines look up their unit themselves, while those from VisualizeApplyBuff on are
 * handed it by the caller. The two area routines leave a mark in playback.spell, which makes the
 * damage that follows skip its own impact clips.
 */
#include "battle/views/playback/EffectVisuals.h"

#include "battle/views/playback/ActionVisualizer.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr float BounceDuration = 0.3f, PauseAfterBounce = 0.1f, TransformLead = 0.2f;

constexpr Color SilenceColor{0.5f, 0.5f, 0.5f}, BounceColor{0.3f, 0.6f, 1}, TransformColor{0.8f, 0.4f, 1};

// Only for log lines, where an empty name would be hard to notice.
std::string_view NameOr(std::string_view name) {
    return name.empty() ? "NULL" : name;
}

// A gain plays the buff clip; anything else, which is how a debuff arrives, the debuff clip.
void ShowBuff(const ActionVisualizer& visualizer, UnitView& unit, UnitStats change, bool isGain) {
    // The clip follows `isGain` alone, while the view takes `change` with its signs, so the caller
    // must make the two agree.
    isGain ? visualizer.PlayBuffFX(unit) : visualizer.PlayDebuffFX(unit);
    unit.ApplyBuff(change);
}

// Read as the rules read the effect, so that a one-stat change shows on the stat it names.
UnitStats StatChangeOf(const GameAction& action) {
    return CardEffectEntry{
        .type = action.effectType, .value = action.effectValue, .value2 = action.effectValue2}
        .StatChange();
}

void ShowEffectOnUnit(const ActionVisualizer& visualizer, const GameAction& action, UnitView& unit) {
    using enum EffectType;
    // Worked out for every effect type, but used only by the buff and debuff cases.
    const UnitStats change = StatChangeOf(action);
    switch (action.effectType) {
    case Heal:
        // Shows the popup and the clip only; the call that raises the view's hit points is in
        // VisualizeTakeHeal.
        visualizer.SpawnHealPopup(unit.WorldPosition(), action.effectValue);
        return visualizer.PlayHealFX(unit);
    case BuffAtk:
    case BuffHp:
    case BuffBoth: return ShowBuff(visualizer, unit, change, true);
    // The minus turns the amount read into a loss: a change read as 2 attack reaches ApplyBuff as
    // -2.
    case DebuffAtk:
    case DebuffHp:
    case DebuffBoth: return ShowBuff(visualizer, unit, -change, false);
    // Other effects show nothing on the unit, though VisualizeEffect still waits its usual time.
    default: return;
    }
}

// Only for the log: the card's element, else the unit's that the effect names, else its source's.
void LogEffectElement(const Playback& playback, const GameAction& action) {
    const CardDef* card = action.cardId > 0 ? CardContent::TryGetDef(action.cardId) : nullptr;
    // A card whose element is None lets the search go on, whereas a unit definition found below
    // ends it even with None.
    if (card && card->GetElement() != Element::None)
        return playback.Lines().Info("[ActionVisualizer] Effect element from card: {0}", card->GetElement());
    if (const UnitDef* def = action.unitType > 0 ? UnitContent::TryGetDef(action.unitType) : nullptr)
        return playback.Lines().Info("[ActionVisualizer] Effect element from unit: {0}", def->element);
    const UnitView* source = playback.GetUnitView(action.sourceSide, action.sourceIndex);
    if (const UnitDef* def = source ? UnitContent::TryGetDef(source->UnitType()) : nullptr)
        playback.Lines().Info("[ActionVisualizer] Effect element from source: {0}", def->element);
}

// Answers the element that the area is to be shown in.
Element BeginArea(Playback& playback, const GameAction& action) {
    const Element cached = playback.spell.element;
    // The element cached from the announced card wins; the action's value2 counts only when
    // nothing is cached.
    const Element element = cached != Element::None ? cached : static_cast<Element>(action.value2);
    // Stays set until playback.spell is reset, as VisualizeAttack does, so it covers all the hits
    // of one area spell and not just the first.
    playback.spell.hasPatternFXPlayed = true;
    PlaySpellCue(element);
    return element;
}

} // namespace

Routine VisualizeSpawnVisual(Playback& playback, const GameAction& action) {
    const int side = action.sourceSide, index = action.sourceIndex, unitType = action.unitType;
    UnitView* unit = playback.GetUnitView(side, index);
    if (!unit) {
        playback.Lines().Warning("[ActionVisualizer] SpawnVisual: unit not found ({0},{1})", side, index);
        co_return;
    }
    // Hidden first, so that the summon clip plays before the unit itself can be seen.
    unit->HideVisual();
    const UnitDef* found = unitType > 0 ? UnitContent::TryGetDef(unitType) : nullptr;
    // A definition without hit points counts as none: the view is not set up from it, but the
    // animation, the sound and OnUnitSpawned still follow.
    const UnitDef* def = found && found->maxHp > 0 ? found : nullptr;
    const Element element = def ? def->element : Element::None;
    // The wait belongs to the clip; without one for this element the unit appears at once.
    if (const EffectClip* clip = playback.vfx.Clips().GetSummonClip(element)) {
        unit->PlayFX(clip);
        playback.Lines().Info("[ActionVisualizer] PreSummonFX: element={0} at ({1},{2})", element, side,
                              index);
        co_await playback.Wait(playback.visualizer.preSummonFxDuration);
    }
    // The board may have shown the unit meanwhile, with newer values.
    if (def && !unit->IsAlive()) {
        unit->ShowUnit(*def, {.attack = def->atk, .hp = def->maxHp});
        playback.Lines().Info(
            "[ActionVisualizer] SpawnVisual: Setup unit type={0} sprite={1} animOverride={2}", unitType,
            NameOr(def->sprite), NameOr(def->animatorOverride));
    }
    // Outside the check above, so a unit that the board has already shown gets its stealth look as
    // well.
    if (def) unit->SetStealthed(def->hasStealth);
    const bool flip = side != playback.localSide;
    unit->SetFlipX(flip);
    playback.Lines().Info("[ActionVisualizer] SpawnVisual: FlipX={0} (side={1}, local={2})", flip, side,
                          playback.localSide);
    unit->PlaySpawnAnimation();
    unit->PlaySummonSound();
    co_await playback.Wait(playback.visualizer.summonAnimDuration);
    // Raised after the animation, with the type from the action even if no definition was found
    // for it.
    playback.visualizer.OnUnitSpawned(side, index, unitType);
    playback.Lines().Info("[ActionVisualizer] SpawnVisual complete: ({0},{1})", side, index);
}

Routine VisualizeEffect(Playback& playback, const GameAction& action) {
    playback.Lines().Info("[ActionVisualizer] Effect: {0}, CardId={1}", action.effectType, action.cardId);
    LogEffectElement(playback, action);
    // The two summoning effects are sorted out before the lookup, because they hand a value to
    // AdmitRecruits and need no unit in the target cell.
    if (action.effectType == EffectType::SummonFromDeck || action.effectType == EffectType::SummonFromDiscard)
        playback.vfx.AdmitRecruits(action.value);
    else if (UnitView* unit = playback.GetLivingUnit(action.targetSide, action.targetIndex))
        ShowEffectOnUnit(playback.visualizer, action, *unit);
    // Waited even when no living unit was found, so an effect without a visible target keeps the
    // same pace.
    co_await playback.Wait(playback.visualizer.spellAnimDuration);
}

Routine VisualizePatternFX(Playback& playback, const GameAction& action) {
    const Element element = BeginArea(playback, action);
    // Here value is the pattern and the target cell its origin; value2 is the element BeginArea
    // falls back on.
    playback.vfx.PlayPatternFX(action.targetSide, action.targetIndex, static_cast<PatternId>(action.value),
                               element);
    playback.Lines().Info("[ActionVisualizer] ★ PatternFX: side={0} origin={1} pattern={2} element={3}",
                          action.targetSide, action.targetIndex, action.value, element);
    // A set delay, not the clip's length, so the actions that follow may start while the clip is
    // still playing.
    co_await playback.Wait(playback.visualizer.areaSpellDelay);
}

Routine VisualizeAreaFX(Playback& playback, const GameAction& action) {
    const Element element = BeginArea(playback, action);
    // Here value is a target filter, and the side passed is the caster's, not the target's as for
    // a pattern.
    playback.vfx.PlayFilteredAreaFX(action.sourceSide, static_cast<TargetFilter>(action.value), element);
    playback.Lines().Info("[ActionVisualizer] ★ AreaFX: caster={0} filter={1} element={2}", action.sourceSide,
                          static_cast<TargetFilter>(action.value), element);
    co_await playback.Wait(playback.visualizer.areaSpellDelay);
}

Routine VisualizeApplyBuff(Playback& playback, const GameAction& action, UnitView& unit) {
    const UnitStats change = action.Buff();
    // The change carries its own signs, and one rising stat is enough for a gain: +2/-1 plays the
    // buff clip, while -1/0 and 0/0 play the debuff clip.
    ShowBuff(playback.visualizer, unit, change, change.attack > 0 || change.hp > 0);
    co_await playback.Wait(playback.visualizer.buffAnimDuration);
    playback.Lines().Info("[ActionVisualizer] ApplyBuff complete: ({0},{1}) ATK+{2}/HP+{3}",
                          action.targetSide, action.targetIndex, action.value, action.value2);
}

Routine VisualizeSilence(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.visualizer.PlayDebuffFX(unit);
    playback.visualizer.SpawnCustomPopup(unit.WorldPosition(), Loc::Get("battle.vfx.silence"), SilenceColor);
    unit.Silence();
    AudioManager::Play(SFXType::SpellDebuff);
    co_await playback.Wait(playback.visualizer.buffAnimDuration);
    playback.Lines().Info("[ActionVisualizer] Silence: ({0},{1})", action.targetSide, action.targetIndex);
}

Routine VisualizeBounce(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.visualizer.SpawnCustomPopup(unit.WorldPosition(), Loc::Get("battle.vfx.bounce"), BounceColor);
    AudioManager::Play(SFXType::CardDraw);
    unit.PlayBounceAnimation(BounceDuration);
    // Waits by plain Seconds for the same figure the animation was given, so the two stay in step;
    // only the pause after it goes through playback.Wait.
    co_await Seconds(BounceDuration);
    co_await playback.Wait(PauseAfterBounce);
    playback.Lines().Info("[ActionVisualizer] Bounce: ({0},{1})", action.targetSide, action.targetIndex);
}

Routine VisualizeTransform(Playback& playback, const GameAction& action, UnitView& unit) {
    playback.visualizer.SpawnCustomPopup(unit.WorldPosition(), Loc::Get("battle.vfx.transform"),
                                         TransformColor);
    playback.visualizer.PlayDebuffFX(unit);
    // Gives the popup and the debuff clip a moment on the old unit before it is replaced.
    co_await playback.Wait(TransformLead);

    // With an unknown type the old unit stays as it is, and the clips and the spawn animation
    // still play.
    if (const UnitDef* def = UnitContent::TryGetDef(action.unitType)) {
        // Saved before Setup and put back after it, so changing form does not change whether the
        // unit is marked as able to act.
        const bool wasActionable = unit.actionable;
        // The new form starts from its definition, and nothing carries over from the old stats: a
        // unit down to 1 hit point that becomes one with a maxHp of 4 is set up with 4.
        unit.Setup(*def, {.attack = def->atk, .hp = def->maxHp});
        unit.Show();
        unit.SetActionable(wasActionable);
        unit.SetStealthed(def->hasStealth);
        unit.SetFlipX(action.targetSide != playback.localSide);
    }
    playback.visualizer.PlayBuffFX(unit);
    unit.PlaySpawnAnimation();
    co_await playback.Wait(playback.visualizer.summonAnimDuration);
    playback.Lines().Info("[ActionVisualizer] Transform: ({0},{1}) -> type={2}", action.targetSide,
                          action.targetIndex, action.unitType);
}

Routine VisualizeGrantKeyword(Playback& playback, const GameAction& action, UnitView& unit) {
    // The keyword travels as the plain number in action.value, and the cell goes along with the
    // view.
    playback.vfx.OnGrantKeyword(unit, action.targetSide, action.targetIndex, action.value);
    co_await playback.Wait(playback.visualizer.popupDuration);
    playback.Lines().Info("[ActionVisualizer] GrantKeyword: ({0},{1}) keyword={2}", action.targetSide,
                          action.targetIndex, action.value);
}

} // namespace tessivar
