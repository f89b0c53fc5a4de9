#pragma once

#include "actionqueue/IActionQueueContext.h"
#include "actionqueue/PendingActions.h"
#include "platform/runtime/Log.h"

#include <optional>

namespace tessivar {

// What an executor works with: the match, the action being executed, and what waits behind it.
struct ActionStep {
    IActionQueueContext& match;
    GameAction& action;
    const PendingActions& pending;
    SwitchedLog log;
    // Set when the action was overtaken and showing it would be wrong; it is then neither recorded nor shown.
    bool isVoid = false;

    // Adds an action that this one causes. It runs after everything that is already queued.
    void Add(GameAction&& derived) { action.derivedActions.push_back(std::move(derived)); }
    void Add(std::optional<GameAction>&& derived) {
        if (derived) Add(std::move(*derived));
    }
};

// A cell of a side, or with index -1 its base.
struct EffectTarget {
    int side = -1;
    int index = -1;

    bool operator==(const EffectTarget&) const = default;
};

// What an effect without targeting is applied to, once.
inline constexpr EffectTarget NoTarget{};

// Who casts an effect. A spell has no cell, and a unit's trigger has neither card nor selection.
struct Caster {
    int side;
    int cell = -1;
    int cardId = 0;
    EffectTarget selected = NoTarget;

    static Caster Of(const GameAction& action) {
        return {action.sourceSide,
                action.sourceIndex,
                action.cardId,
                {action.selectedTargetSide, action.selectedTargetIndex}};
    }
};

} // namespace tessivar
