#pragma once

#include "support/actionqueue/QueueBattle.h"

#include <gtest/gtest.h>

namespace tessivar {

// A small board, what is done on it, and what must come of it. See QueueBattle for the three notations.
struct ResolutionCase {
    std::string name;
    std::vector<Placed> board;
    std::vector<GameAction> actions;
    std::string trace;
    std::string boards;
    std::string calls = {};
    // The effects of the card that the actions cast or, if they play a summon card, of its unit.
    Effects card = {};
};

inline void ExpectResolutions(const std::vector<ResolutionCase>& cases) {
    for (const ResolutionCase& example : cases) {
        SCOPED_TRACE(example.name);
        QueueBattle battle(example.board);
        battle.runtime.log.threshold = LogLevel::Info;
        if (example.actions.front().type == GameActionType::PlayCard)
            battle.DefineSummonCard(example.card);
        else
            battle.DefineCard(example.card);

        battle.Resolve(example.actions);

        EXPECT_EQ(battle.Trace(), example.trace);
        EXPECT_EQ(battle.Boards(), example.boards);
        EXPECT_EQ(battle.Calls(), example.calls);
        EXPECT_EQ(battle.runtime.errors, std::vector<std::string>{});
        EXPECT_FALSE(battle.runtime.Logged("{0}")) << "a log line lacks an argument";
    }
}

inline CardEffectEntry Does(EffectType type, int value, TargetingMode mode = TargetingMode::None,
                            TargetFilter filter = TargetFilter::None, PatternId pattern = PatternId::Single) {
    return {.type = type, .value = value, .targetingMode = mode, .targetFilter = filter, .pattern = pattern};
}

inline CardEffectEntry On(EffectTrigger trigger, CardEffectEntry effect) {
    effect.trigger = trigger;
    return effect;
}

inline CardEffectEntry If(EffectCondition condition, int bound, CardEffectEntry effect) {
    effect.condition = condition;
    effect.conditionValue = bound;
    return effect;
}

inline CardEffectEntry WithValue2(int value2, CardEffectEntry effect) {
    effect.value2 = value2;
    return effect;
}

inline CardEffectEntry Draws(int count) {
    return Does(EffectType::Draw, count);
}

// Side 0 casts the case's card, or plays it on its cell 5.
inline GameAction Cast(int targetSide = -1, int targetIndex = -1) {
    return GameAction::Spell(0, QueueBattle::Card, targetSide, targetIndex);
}

inline GameAction PlayOnCell5(int targetSide = -1, int targetIndex = -1) {
    return GameAction::PlayCard(0, QueueBattle::Card, 5, targetSide, targetIndex);
}

} // namespace tessivar
