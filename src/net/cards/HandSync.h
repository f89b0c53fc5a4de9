#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "net/cards/Hand.h"
#include "net/state/Sides.h"
#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;

// Gets each hand to its owner and to nobody else, and from there into the input state. The peer without
// authority keeps asking for a while until its first hand has come.
class HandSync {
public:
    static constexpr std::uint8_t ReliableMsg_HandSyncPrivate = 1;
    static constexpr std::size_t ReliableHandMsgSize = 22;
    static constexpr float HandSyncRetryInterval = 0.5f;
    static constexpr int MaxHandSyncRetries = 5;
    static constexpr float PendingHandSyncDelay = 0.3f;

    // The type byte, the side, and the ten slots as little-endian 16-bit values.
    using HandMessage = std::array<std::uint8_t, ReliableHandMsgSize>;
    static HandMessage Encode(int side, const Hand& hand);

    explicit HandSync(BattleMatch& match);

    void SendHandSyncPrivateToSideIfAuthority(int side);
    // The draw effect, of no cards, makes the screens lay the hand out again.
    void SendCurrentHandToPlayerIfAuthority(PlayerRef player, bool alsoBroadcastDrawFx = false);
    void SendBothHands();
    // Gives the player's battle scene a moment to come up first.
    void SendHandToLateJoiner();

    void OnReliableDataReceived(PlayerRef sender, std::span<const std::uint8_t> data);
    void RequestHandSyncFromHost();
    // Applies a hand that came before there was anything to show it.
    bool TryApplyPendingHandSync();
    bool CopyLastHandTo(int side, std::span<CardId> destination) const;

    // False when the rest of this tick should wait for the input state to appear.
    bool Tick();
    // After the seats changed from `before`: each new player gets its hand, once the match is under way.
    void SendHandsToNewPlayers(PerSide<PlayerRef> before);

private:
    void HandleRequest(PlayerRef sender);
    void ReceiveHandSyncPrivate(int side, const Hand& hand);
    // Hands the side's last hand to the input state; without one, it stays pending and the answer is false.
    bool ApplyHandToStateManager(int side);
    void ServeLateJoiner();
    bool RetryUntilHandArrives();

    BattleMatch& match;
    std::optional<float> lateJoinerWait;

    PerSide<std::optional<Hand>> lastHand;
    std::optional<int> pendingSide; // whose last hand has not reached the input state yet
    float retryTimer = 0.f;
    int retryCount = 0;
};

} // namespace tessivar
