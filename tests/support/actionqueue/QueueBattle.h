#pragma once

#include "actionqueue/ActionQueueManager.h"
#include "content/cards/CardDatabaseSO.h"
#include "content/cards/UnitDatabaseSO.h"
#include "support/actionqueue/FakeMatch.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {

using Effects = std::vector<CardEffectEntry>;

// A unit on a prepared board. Each gets a unit type of its own, counted from 1.
struct Placed {
    int side;
    int cell;
    int atk;
    int hp;
    Effects effects = {};
    PatternId attackPattern = PatternId::Single;
};

// A queue without pauses on a fake match, with content made up by the test.
class QueueBattle {
public:
    // A 1/1 without a card.
    static constexpr int Token = 200;
    // The Fire card that DefineCard makes, and the 2/3 unit that DefineSummonCard makes it summon.
    static constexpr int Card = 1000;
    static constexpr int CardUnit = 100;

    explicit QueueBattle(const std::vector<Placed>& board = {}, std::uint64_t seed = 1);

    void DefineCard(Effects effects);
    void DefineSummonCard(Effects unitEffects, const Effects& cardEffects = {});

    // Enqueues the actions in one go and steps until the queue has drained.
    void Resolve(const std::vector<GameAction>& actions);

    // What the other peer received: "Attack 1:5 3, TakeDamage 1:5 3". Each action shows the cell it acts on
    // (a side alone for a base or a player) and its values unless they are 0.
    std::string Trace() const;
    // Every cell that is not blank, with attack and hit points: "0:5=2/3 1:0=1/1".
    std::string Boards() const;
    // The match's notes: "draw(0,2) bury(1,2)".
    std::string Calls() const;

    TestRuntime runtime;
    FakeMatch match;
    ActionQueueManager& queue;

private:
    void DefineUnit(UnitDefSO unit);

    std::vector<UnitDefSO> units;
};

} // namespace tessivar
