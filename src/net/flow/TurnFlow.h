#pragma once

#include <optional>

#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;

// Ends turns and passes them on. Ending a turn only enqueues its turn-end triggers: the turn passes when the
// queue has drained.
class TurnFlow {
public:
    static constexpr int MaxQueueBlockBeforeForceReset = 5;

    explicit TurnFlow(BattleMatch& match);

    // The match is being played and the current turn has not been ended.
    bool IsTurnOpen() const;
    bool MayMove(PlayerRef player) const;
    // The turn has been ended, and passes once the queue has drained.
    bool IsTurnEnding() const { return pendingTransition.has_value(); }

    // An attempt that comes while a card or the queue is resolving ends nothing, and has to be repeated.
    void EndTurnInternal(PlayerRef timedOutPlayer = PlayerRef::None());
    void EndTurnIfTimedOut();
    // For when the queue has drained; nothing unless a turn has been ended.
    void CompleteTurnTransition();

    float TurnDurationSeconds() const;
    void StartNewTurnTimer();

private:
    struct Transition {
        PlayerRef timedOutPlayer;
    };

    void HandleEndTurnRequest(PlayerRef sender);
    bool ResetQueueIfStuck();
    void BeginNextTurn();

    BattleMatch& match;
    std::optional<Transition> pendingTransition;
    int queueBlockCount = 0;
};

} // namespace tessivar
