#pragma once

#include "actionqueue/GameAction.h"

#include <span>
#include <vector>

namespace tessivar {

// The actions that wait their turn, first in first out. It keeps its storage from one resolution to the next.
class PendingActions {
public:
    bool IsEmpty() const { return next == actions.size(); }
    int Count() const { return static_cast<int>(actions.size() - next); }
    std::span<const GameAction> All() const { return std::span(actions).subspan(next); }

    void Append(GameAction&& action) { actions.push_back(std::move(action)); }

    // There must be one.
    GameAction Take() {
        GameAction action = std::move(actions[next++]);
        if (IsEmpty()) Clear();
        return action;
    }

    void Clear() {
        actions.clear();
        next = 0;
    }

private:
    std::vector<GameAction> actions;
    std::size_t next = 0;
};

} // namespace tessivar
