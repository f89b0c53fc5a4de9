/*
 * Sets up a battle on a FakeMatch around an ActionQueueManager, runs actions through it and turns
 * the outcome into short strings for a test to compare. The constructor installs unit and card
 * content before it summons, because a summon names its unit by type alone, and initializes the
 * queue last, on a board that is already filled. Resolve then steps the runtime until the queue is
 * idle, after which Trace, Boards and Calls read the match's streams, cells and notes.
 */
#include "support/actionqueue/QueueBattle.h"

#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"

#include <stdexcept>

namespace tessivar {
namespace {

void Append(std::string& text, std::string_view separator, const std::string& item) {
    if (!text.empty()) text += separator;
    text += item;
}

// Decides whether Describe shows an action's target or its source. The range check relies on the
// declaration order of GameActionType: a value inserted between ApplyBuff and GrantKeyword counts
// as acting on its target.
bool ActsOnTarget(GameActionType type) {
    using enum GameActionType;
    return type == Attack || type == AttackBase || type == TakeDamage || type == TakeHeal ||
           type == PatternFX || (type >= ApplyBuff && type <= GrantKeyword);
}

std::string Describe(const GameAction& action) {
    const bool onTarget = ActsOnTarget(action.type);
    const int index = onTarget ? action.targetIndex : action.sourceIndex;
    std::string text = Format("{0} {1}", action.type, onTarget ? action.targetSide : action.sourceSide);
    if (index >= 0) text += Format(":{0}", index);
    // A zero `value` is still written when `value2` is not zero, so that the second number keeps
    // its place: 0 and 2 give "0|2", while 3 and 0 give just "3".
    if (action.value != 0 || action.value2 != 0) text += Format(" {0}", action.value);
    if (action.value2 != 0) text += Format("|{0}", action.value2);
    return text;
}

} // namespace

QueueBattle::QueueBattle(const std::vector<Placed>& board, std::uint64_t seed)
    : runtime(seed), queue(runtime.scenes.Active().Add<ActionQueueManager>()) {
    DefineUnit({.unitType = Token, .maxHp = 1, .atk = 1});
    DefineCard({});
    for (int unitType = 1; const Placed& placed : board) {
        DefineUnit({.unitType = unitType,
                    .maxHp = placed.hp,
                    .atk = placed.atk,
                    .attackPattern = placed.attackPattern,
                    .effects = placed.effects});
        match.SummonUnitForQueue(placed.side, placed.cell, unitType++);
    }
    queue.minActionDelay = 0;
    queue.Initialize(match);
}

void QueueBattle::DefineUnit(UnitDefSO unit) {
    units.push_back(std::move(unit));
    // The whole list is handed over each time, so that units defined earlier are installed along
    // with the new one.
    UnitContent::Install(units);
}

void QueueBattle::DefineCard(Effects effects) {
    CardContent::Install(
        {.cards = {{.cardId = Card, .cost = 2, .element = Element::Fire, .effects = std::move(effects)}}});
}

void QueueBattle::DefineSummonCard(Effects unitEffects, const Effects& cardEffects) {
    DefineUnit({.unitType = CardUnit,
                .maxHp = 3,
                .atk = 2,
                .tribe = Tribe::Beast,
                .effects = std::move(unitEffects)});
    // The summon stands first, ahead of the effects that the test adds.
    Effects effects{{.type = EffectType::Summon, .value = CardUnit}};
    effects.insert(effects.end(), cardEffects.begin(), cardEffects.end());
    DefineCard(std::move(effects));
}

void QueueBattle::Resolve(const std::vector<GameAction>& actions) {
    for (const GameAction& action : actions)
        queue.EnqueueAction(action);
    // Throwing here keeps a test from comparing a battle that is only half resolved.
    if (!runtime.RunUntil([&] { return !queue.IsProcessing(); }))
        throw std::runtime_error("The queue is stuck");
}

std::string QueueBattle::Trace() const {
    std::string text;
    // Goes through one stream after the other, so the text does not show how records of different
    // streams were interleaved.
    for (const ActionStream& stream : match.streams)
        for (const SerializedAction& record : stream.actions)
            Append(text, ", ", Describe(record.ToGameAction()));
    return text;
}

std::string QueueBattle::Boards() const {
    std::string text;
    for (int side = 0; side < SideCount; ++side)
        for (int index = 0; index < CellCount; ++index)
            if (const BoardCell cell = match.GetCell(side, index); cell != BoardCell{})
                Append(text, " ", Format("{0}:{1}={2}/{3}", side, index, cell.atk, cell.hp));
    return text;
}

std::string QueueBattle::Calls() const {
    std::string text;
    for (const std::string& call : match.calls)
        Append(text, " ", call);
    return text;
}

} // namespace tessivar
