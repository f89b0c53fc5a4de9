#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "actionqueue/stream/ActionStreamCollector.h"
#include "actionqueue/stream/IClientGameState.h"
#include "net/wire/StreamAssembler.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/runtime/Owner.h"

namespace tessivar {

class ActionStreamPlayer;
class BattleMatch;
class ClientGameState;

// Carries what the authority's queue resolved to the other peer's stream player, and keeps that peer's
// screen and mirror in step around each replay.
class StreamTransport {
public:
    explicit StreamTransport(BattleMatch& match);

    void InitializeActionStream();
    void CleanupActionStream();
    void Tick();

    void RecordActionToStream(const GameAction& action);
    void BroadcastActionStream();

    // Between these two, each action is sent as soon as it is recorded.
    void BeginActionStreamSession();
    void EndActionStreamSession();

    // The replicated state in the form that the mirror loads.
    StateSnapshot CreateStateSnapshot() const;
    void SendStateSnapshotToPlayer(PlayerRef target);

private:
    void SendInChunks(std::span<const std::uint8_t> bytes);

    void HandleStream(std::span<const std::uint8_t> bytes, bool isComplete);
    void HandleChunk(std::span<const std::uint8_t> chunk, int chunkIndex, int totalChunks, bool isLast);
    void HandleSessionBegin();
    void HandleSessionEnd();
    void HandleSnapshot(const std::vector<std::uint16_t>& values);
    void Replay(std::span<const std::uint8_t> bytes);
    void HandleClientStreamStarted();
    void HandleClientStreamCompleted();
    void ReloadMirrorIfIdle();
    bool IsReceiver() const;

    BattleMatch& match;

    std::optional<ActionStreamCollector> collector;
    bool isProgressive = false;

    Ref<ActionStreamPlayer> player;
    Ref<ClientGameState> mirror;
    StreamAssembler assembler;
    bool isMirrorStale = false;
};

} // namespace tessivar
