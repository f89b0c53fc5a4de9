/*
 * Builds battle actions through named factories, on top of a few local helpers that decide whether
 * a given cell lands in the source or the target fields. Fields a factory does not set keep their
 * defaults, so the type has to be read first to know which ones count and what value and value2
 * mean. Some factories start from a related action and then overwrite its type. The remaining
 * methods copy an action for another target, read it back, stamp its time or describe it as text.
 */
#include "actionqueue/GameAction.h"

#include "actionqueue/BoardCell.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Format.h"

#include <cstdlib>

namespace tessivar {
namespace {

using Type = GameActionType;
using ActionQueue::EffectSource;

// The acting unit's cell fills the source fields; targetSide stays 0 and targetIndex -1, so that 0
// does not name a side.
GameAction FromCell(Type type, int side, int index, int unitType = 0) {
    GameAction action(type);
    action.sourceSide = side;
    action.sourceIndex = index;
    action.unitType = unitType;
    return action;
}

// The affected cell fills the target fields, while sourceSide stays at its default 0 even when
// side is 1. Readers of such an action must take the side from targetSide.
GameAction OnCell(Type type, int side, int index, int value = 0, int value2 = 0) {
    GameAction action(type);
    action.targetSide = side;
    action.targetIndex = index;
    action.value = value;
    action.value2 = value2;
    return action;
}

GameAction OfSide(Type type, int side, int value = 0) {
    GameAction action(type);
    action.sourceSide = side;
    action.value = value;
    return action;
}

GameAction OfCard(Type type, int side, int index, int cardId, int selectedSide, int selectedIndex) {
    GameAction action = FromCell(type, side, index);
    action.cardId = cardId;
    action.selectedTargetSide = selectedSide;
    action.selectedTargetIndex = selectedIndex;
    return action;
}

// Pile steps are Effect actions whose count is in effectValue, not in value. The side is in
// sourceSide alone: a targetCell of 2 for side 1 gives source (1,-1) and target (0,2), so the side
// must not be read from the target.
GameAction OfPile(EffectType kind, int side, int count, const CardSearchFilter& filter = {},
                  int targetCell = -1) {
    GameAction action = OfSide(Type::Effect, side);
    action.effectType = kind;
    action.effectValue = count;
    action.searchFilter = filter;
    action.targetIndex = targetCell;
    return action;
}

} // namespace

GameAction GameAction::Attack(int attackerSide, int attackerIndex, int targetSide, int targetIndex,
                              int damage) {
    GameAction action = OnCell(Type::Attack, targetSide, targetIndex, damage);
    action.sourceSide = attackerSide;
    action.sourceIndex = attackerIndex;
    return action;
}

GameAction GameAction::AttackBase(int attackerSide, int attackerIndex, int damage) {
    // The index of -1 stands for the base, and Attack fills the remaining fields before the type
    // is replaced.
    GameAction action = Attack(attackerSide, attackerIndex, OtherSide(attackerSide), -1, damage);
    action.type = Type::AttackBase;
    return action;
}

GameAction GameAction::TakeDamage(int side, int cellIndex, int damage, int unitType, bool resultsInDeath,
                                  int attackerSide, int attackerIndex) {
    // The arguments change places: the damaged unit comes first in this signature but is the
    // target of the underlying Attack.
    GameAction action = Attack(attackerSide, attackerIndex, side, cellIndex, damage);
    action.type = Type::TakeDamage;
    action.unitType = unitType;
    action.resultsInDeath = resultsInDeath;
    return action;
}

GameAction GameAction::TakeHeal(int side, int cellIndex, int healAmount, int unitType) {
    GameAction action = OnCell(Type::TakeHeal, side, cellIndex, healAmount);
    action.unitType = unitType;
    return action;
}

// A death names the fallen unit's cell as its source, unlike TakeDamage, which has it as the
// target.
GameAction GameAction::Death(int side, int cellIndex, int unitType) {
    return FromCell(Type::Death, side, cellIndex, unitType);
}

GameAction GameAction::CellClear(int side, int cellIndex) {
    return FromCell(Type::CellClear, side, cellIndex);
}

GameAction GameAction::CardEffect(EffectSource source, int casterSide, int casterIndex, int cardId,
                                  int selectedTargetSide, int selectedTargetIndex) {
    GameAction action =
        OfCard(Type::CardEffect, casterSide, casterIndex, cardId, selectedTargetSide, selectedTargetIndex);
    action.effectSource = source;
    return action;
}

GameAction GameAction::Play(int side, int cellIndex, int cardId, int selectedTargetSide,
                            int selectedTargetIndex) {
    return CardEffect(EffectSource::Play, side, cellIndex, cardId, selectedTargetSide, selectedTargetIndex);
}

GameAction GameAction::Testament(int side, int cellIndex, int cardId) {
    return CardEffect(EffectSource::Testament, side, cellIndex, cardId, -1, -1);
}

// A spell has no cell on the board, so its sourceIndex is -1.
GameAction GameAction::Spell(int casterSide, int cardId, int selectedTargetSide, int selectedTargetIndex) {
    return CardEffect(EffectSource::Spell, casterSide, -1, cardId, selectedTargetSide, selectedTargetIndex);
}

GameAction GameAction::PlayCard(int casterSide, int cardId, int summonIndex, int selectedTargetSide,
                                int selectedTargetIndex) {
    GameAction action = Spell(casterSide, cardId, selectedTargetSide, selectedTargetIndex);
    // Only the type and summonIndex set this apart from Spell; effectSource stays Spell.
    action.type = Type::PlayCard;
    action.summonIndex = summonIndex;
    return action;
}

// Copies the entry's type, targeting, trigger and values, so the action does not refer to the
// entry afterwards. The sourceId is written to one field only: 7 from a Spell gives cardId 7 and
// unitType 0, while 7 from OnAttack gives unitType 7 and cardId 0.
GameAction GameAction::Effect(const CardEffectEntry& effect, int sourceSide, int sourceIndex,
                              EffectSource source, int sourceId, int targetSide, int targetIndex) {
    GameAction action = FromCell(Type::Effect, sourceSide, sourceIndex);
    action.targetSide = targetSide;
    action.targetIndex = targetIndex;
    action.effectSource = source;
    action.effectType = effect.type;
    action.targetingMode = effect.targetingMode;
    action.targetFilter = effect.targetFilter;
    action.effectTrigger = effect.trigger;
    action.effectValue = effect.value;
    action.effectValue2 = effect.value2;
    (source == EffectSource::Spell ? action.cardId : action.unitType) = sourceId;
    return action;
}

GameAction GameAction::SearchDeck(int side, const CardSearchFilter& filter, int count) {
    return OfPile(EffectType::SearchDeck, side, count, filter);
}

GameAction GameAction::SearchDiscard(int side, const CardSearchFilter& filter, int count) {
    return OfPile(EffectType::SearchDiscard, side, count, filter);
}

GameAction GameAction::SummonFromDeck(int side, const CardSearchFilter& filter, int targetCell, int count) {
    // OfPile takes the count before the filter and the cell last; both are int, so swapping them
    // would still compile.
    return OfPile(EffectType::SummonFromDeck, side, count, filter, targetCell);
}

GameAction GameAction::SummonFromDiscard(int side, const CardSearchFilter& filter, int targetCell,
                                         int count) {
    return OfPile(EffectType::SummonFromDiscard, side, count, filter, targetCell);
}

GameAction GameAction::AddTopCard(int side, int count) {
    return OfPile(EffectType::AddTopCard, side, count);
}

GameAction GameAction::ShuffleIntoDeck(int side, CardId cardId) {
    GameAction action = OfPile(EffectType::ShuffleIntoDeck, side, 0);
    action.cardId = ToInt(cardId);
    return action;
}

GameAction GameAction::Summon(int side, int cellIndex, int unitType, int cardId, int selectedTargetSide,
                              int selectedTargetIndex) {
    GameAction action =
        OfCard(Type::SummonUnit, side, cellIndex, cardId, selectedTargetSide, selectedTargetIndex);
    action.unitType = unitType;
    return action;
}

GameAction GameAction::SpawnVisual(int side, int cellIndex, int unitType) {
    return FromCell(Type::SpawnVisual, side, cellIndex, unitType);
}

GameAction GameAction::DrawCard(int side, int count) {
    return OfSide(Type::DrawCard, side, count);
}

GameAction GameAction::OnCardDrawTrigger(int side, int count) {
    return OfSide(Type::OnCardDrawTrigger, side, count);
}

GameAction GameAction::DiscardCard(int side, int count) {
    return OfSide(Type::DiscardCard, side, count);
}

GameAction GameAction::DiscardFromDeck(int side, int count) {
    return OfSide(Type::DiscardFromDeck, side, count);
}

GameAction GameAction::DiscardFromHand(int side, int count) {
    return OfSide(Type::DiscardFromHand, side, count);
}

// Attack travels in value and hp in value2, the pairing that Buff reads back.
GameAction GameAction::ApplyBuff(int side, int cellIndex, UnitStats buff) {
    return OnCell(Type::ApplyBuff, side, cellIndex, buff.attack, buff.hp);
}

GameAction GameAction::ApplyDebuff(int side, int cellIndex, UnitStats debuff) {
    // Taking abs before the minus makes the sign irrelevant: {3, -2} and {-3, 2} both become {-3,
    // -2}. The result is an ordinary ApplyBuff action, told apart only by its signs.
    return ApplyBuff(side, cellIndex, {.attack = -std::abs(debuff.attack), .hp = -std::abs(debuff.hp)});
}

UnitStats GameAction::Buff() const {
    return {.attack = value, .hp = value2};
}

GameAction GameAction::Silence(int targetSide, int targetIndex) {
    return OnCell(Type::Silence, targetSide, targetIndex);
}

GameAction GameAction::Bounce(int targetSide, int targetIndex) {
    return OnCell(Type::Bounce, targetSide, targetIndex);
}

GameAction GameAction::Transform(int targetSide, int targetIndex, int newUnitType) {
    GameAction action = OnCell(Type::Transform, targetSide, targetIndex);
    action.unitType = newUnitType;
    return action;
}

GameAction GameAction::GrantKeyword(int targetSide, int targetIndex, int keywordId) {
    return OnCell(Type::GrantKeyword, targetSide, targetIndex, keywordId);
}

GameAction GameAction::TurnStart(int side) {
    return OfSide(Type::TurnStart, side);
}

GameAction GameAction::TurnEnd(int side) {
    return OfSide(Type::TurnEnd, side);
}

GameAction GameAction::GainEnergy(int side, int amount) {
    return OfSide(Type::GainEnergy, side, amount);
}

GameAction GameAction::SpendEnergy(int side, int amount) {
    return OfSide(Type::SpendEnergy, side, amount);
}

// Here value and value2 are enum numbers, the pattern and the element, and not amounts.
GameAction GameAction::PatternFX(int targetSide, int originCell, PatternId pattern, Element element) {
    return OnCell(Type::PatternFX, targetSide, originCell, static_cast<int>(pattern),
                  static_cast<int>(element));
}

// The counterpart without a cell: value holds the target filter, and the side is the caster's, in
// sourceSide.
GameAction GameAction::AreaFX(int casterSide, TargetFilter targetFilter, Element element) {
    GameAction action = OfSide(Type::AreaFX, casterSide, static_cast<int>(targetFilter));
    action.value2 = static_cast<int>(element);
    return action;
}

GameAction GameAction::WithTarget(int side, int index) const {
    GameAction copy = *this;
    copy.targetSide = side;
    copy.targetIndex = index;
    copy.searchFilter = {};
    copy.shuffleCardId = CardId::None;
    // Progress flags copied from an already executed original would make the new action look done.
    copy.unitHasFallen = copy.isExecuted = copy.isVisualized = false;
    copy.createdTime = 0.f;
    // Keeping these would give several copies of one action the same consequences again.
    copy.derivedActions.clear();
    return copy;
}

// An Effect in Select mode waits for a cell: a targetIndex of -1 gives true, and after
// WithTarget(1, 3) the copy gives false.
bool GameAction::RequiresTargetSelection() const {
    return type == Type::Effect && targetingMode == TargetingMode::Select && targetIndex < 0;
}

// Factories leave createdTime at 0, and WithTarget resets it, so a copy needs this call again to
// carry a time.
void GameAction::SetCreatedTimeNow() {
    createdTime = static_cast<float>(Time::Now());
}

// Effect, PlayCard and CardEffect keep their data in fields the general format omits, hence their
// own cases. The general format leaves out value2, so a buff of {2, 5} shows Val=2.
std::string GameAction::ToString() const {
    switch (type) {
    case Type::Effect:
        return Format("[Effect:{0}] Src=({1},{2}) Mode={3} Filter={4} Tgt=({5},{6}) Val={7}{8}", effectType,
                      sourceSide, sourceIndex, targetingMode, targetFilter, targetSide, targetIndex,
                      effectValue, RequiresTargetSelection() ? " [NEEDS_TARGET]" : "");
    case Type::PlayCard:
        return Format("[PlayCard] Card={0} Caster={1} Summon={2} SelTgt=({3},{4})", cardId, sourceSide,
                      summonIndex, selectedTargetSide, selectedTargetIndex);
    case Type::CardEffect:
        return Format("[{0}] Src=({1},{2}) Card={3} SelTgt=({4},{5})", effectSource, sourceSide, sourceIndex,
                      cardId, selectedTargetSide, selectedTargetIndex);
    default:
        return Format("[{0}] Src=({1},{2}) Tgt=({3},{4}) Val={5} Unit={6}", type, sourceSide, sourceIndex,
                      targetSide, targetIndex, value, unitType);
    }
}

} // namespace tessivar
