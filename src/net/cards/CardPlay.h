#pragma once

#include <optional>
#include <vector>

#include "content/cards/CardId.h"
#include "content/effects/EffectTypes.h"
#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;
struct CardDef;

// Checks, pays for and enqueues the cards that are played. An immediate play goes to the queue at once; a
// deferred one is the replicated pending card for a while first, and blocks other moves meanwhile.
class CardPlay {
public:
    static constexpr std::size_t MaxQueueSize = 5;

    // `TargetIndexNone` stands for none in each of the three places.
    struct Play {
        CardId card;
        int summonIndex;
        int handIndex;
        int targetSide;
        int targetIndex;
    };

    struct PendingPlayRequest {
        CardId card;
        int targetIndex;
        int handIndex;
    };

    explicit CardPlay(BattleMatch& match);

    // On the playing peer.
    void RequestPlayCardWithPlay(const Play& play);
    void RequestPlayCard(const PendingPlayRequest& request);
    void RequestSummon(int cellIndex, int unitType);
    // Sends the oldest of the deferred plays that were waiting behind a pending card.
    void ProcessCardPlayQueue();
    // How many plays wait behind a pending card; one more than `MaxQueueSize` is dropped.
    std::size_t QueuedPlayCount() const { return playQueue.size(); }

    // The immediate play, for a side whose turn it is. A spell with a bad target is spent and fizzles.
    void PlayCardInternal(int side, Play play);
    void ResolvePendingCardIfDue();

private:
    void PlaySummon(int side, const CardDef& def, Play play);
    void PlaySpell(int side, const CardDef& def, const Play& play);
    int FindInHand(int side, CardId card, int handIndex) const;
    bool IsTaken(int side, int cell) const;
    void Pay(int side, const CardDef& def, int slot);

    void HandleDeferredPlay(PlayerRef sender, CardId card, int targetIndex, int handIndex);
    bool CheckDeferredCard(int side, const CardDef& def, int handIndex) const;
    std::optional<int> ChooseDeferredTarget(int side, const CardDef& def, int targetIndex) const;
    int DeferredTargetSide(int side, TargetFilter filter, int cell) const;
    bool CheckDeferredSpellCell(int side, TargetFilter filter, int cell) const;

    void ResolvePendingCardInternal();

    void HandleSummon(PlayerRef sender, int cellIndex, int unitType);

    BattleMatch& match;
    std::vector<PendingPlayRequest> playQueue;
};

} // namespace tessivar
