/*
 * Moves resolved actions from the authority to the other peer and replays them there. On the
 * authority, recorded actions collect until a flush, or go out one by one during a session, whole
 * or in chunks. On the receiver, the bytes become a stream for the player, whose start and
 * completion events lock the input and bring screen, mirror and hand up to date.
 * `InitializeActionStream` must run first: it creates the collector on the authority and finds the
 * player and mirror elsewhere.
 */
#include "net/wire/StreamTransport.h"

#include "actionqueue/stream/ActionStreamPlayer.h"
#include "actionqueue/stream/ClientGameState.h"
#include "net/BattleMatch.h"
#include "net/MatchContext.h"
#include "net/ports/IBattleInputState.h"
#include "platform/runtime/SceneManager.h"

namespace tessivar {

// The match's messenger must already exist here. The handlers hold a bare `this`, so this object
// must stay in place for as long as messages can be dispatched.
StreamTransport::StreamTransport(BattleMatch& match) : match(match) {
    auto& messenger = match.messenger;
    messenger.On(wire::RPC_ActionStream, std::bind_front(&StreamTransport::HandleStream, this));
    messenger.On(wire::RPC_ActionStreamChunk, std::bind_front(&StreamTransport::HandleChunk, this));
    messenger.On(wire::RPC_ActionStreamBegin, std::bind_front(&StreamTransport::HandleSessionBegin, this));
    messenger.On(wire::RPC_ActionStreamEnd, std::bind_front(&StreamTransport::HandleSessionEnd, this));
    messenger.On(wire::RPC_FullStateSnapshot, std::bind_front(&StreamTransport::HandleSnapshot, this));
}

void StreamTransport::InitializeActionStream() {
    // In single player the streams are made all the same, and find nobody to go to.
    if (match.network.HasStateAuthority()) {
        collector.emplace().SetLogging(match.settings.log);
        match.log.Info("[GM_ActionStream] Host: StreamCollector initialized");
        return;
    }

    auto* foundPlayer = FindComponent<ActionStreamPlayer>();
    mirror = FindComponent<ClientGameState>();
    if (!foundPlayer || !mirror) {
        Log::Warning("[GM_ActionStream] Client: StreamPlayer or ClientGameState not assigned");
        return;
    }
    // Set only once both components are found, so a handler that tests `player` does not start a
    // replay when the mirror was not found. A mirror found alone can still load snapshots.
    player = foundPlayer;
    mirror->SetLocalSide(match.seating.LocalSide());
    player->Initialize(mirror, match.screen.Visualizer(), MatchContext::IsSpeedMode());
    player->OnStreamStarted.Subscribe(match.whileSpawned, [this] { HandleClientStreamStarted(); });
    player->OnStreamCompleted.Subscribe(match.whileSpawned, [this] { HandleClientStreamCompleted(); });
    match.log.Info("[GM_ActionStream] Client: StreamPlayer initialized");
}

// Without a collector nothing more is recorded or flushed, and without a player arriving streams
// are no longer replayed.
void StreamTransport::CleanupActionStream() {
    collector.reset();
    player = {};
    mirror = {};
}

void StreamTransport::RecordActionToStream(const GameAction& action) {
    if (!collector) return;
    collector->RecordAction(action);
    // Flushing here gives each action a stream of its own during a session; otherwise actions wait
    // for the next `BroadcastActionStream`.
    if (isProgressive) BroadcastActionStream();
}

void StreamTransport::BroadcastActionStream() {
    const auto stream = collector ? collector->FlushStream() : std::nullopt;
    if (!stream) return;
    const auto bytes = stream->ToBytes();
    match.log.Info("[GM_ActionStream] Broadcasting stream: {0} ({1} bytes)", *stream, bytes.size());
    // Exactly 480 bytes still fit in one message; 481 go out as two chunks.
    if (bytes.size() <= MAX_RPC_PAYLOAD)
        match.messenger.Send(wire::RPC_ActionStream, bytes, true);
    else
        SendInChunks(bytes);
}

void StreamTransport::SendInChunks(std::span<const std::uint8_t> bytes) {
    // Rounds up: 1000 bytes give (1000 + 479) / 480 = 3 chunks, of 480, 480 and 40 bytes.
    const auto total = static_cast<int>((bytes.size() + MAX_RPC_PAYLOAD - 1) / MAX_RPC_PAYLOAD);
    match.log.Info("[GM_ActionStream] Splitting into {0} chunks", total);
    for (int index = 0; index < total; ++index) {
        const auto chunk = bytes.first(std::min(bytes.size(), MAX_RPC_PAYLOAD));
        // The chunk is cut off before the send, so `bytes.empty()` is true for the last chunk
        // alone. `StreamAssembler` refuses a chunk whose last flag disagrees with its index.
        bytes = bytes.subspan(chunk.size());
        match.messenger.Send(wire::RPC_ActionStreamChunk, chunk, index, total, bytes.empty());
    }
}

void StreamTransport::BeginActionStreamSession() {
    if (!match.network.HasStateAuthority()) return;
    isProgressive = true;
    match.messenger.Send(wire::RPC_ActionStreamBegin);
    match.log.Info("[GM_ActionStream] ★ Stream session BEGIN (progressive)");
}

void StreamTransport::EndActionStreamSession() {
    if (!match.network.HasStateAuthority()) return;
    isProgressive = false;
    // Whatever the collector still holds is sent before the end message, so that it belongs to the
    // session.
    BroadcastActionStream();
    match.messenger.Send(wire::RPC_ActionStreamEnd);
    match.log.Info("[GM_ActionStream] ★ Stream session END");
}

// The session handlers use `player` without another test, so this has to cover the peer where none
// was found.
bool StreamTransport::IsReceiver() const {
    return player && !match.network.HasStateAuthority();
}

void StreamTransport::HandleStream(std::span<const std::uint8_t> bytes, bool /*isComplete*/) {
    if (match.network.HasStateAuthority()) return;
    if (bytes.empty()) return Log::Warning("[GM_ActionStream] Received empty stream data");
    match.log.Info("[GM_ActionStream] Received stream: {0} bytes", bytes.size());
    if (player) Replay(bytes);
}

void StreamTransport::HandleChunk(std::span<const std::uint8_t> chunk, int chunkIndex, int totalChunks,
                                  bool isLast) {
    if (match.network.HasStateAuthority()) return;
    match.log.Info("[GM_ActionStream] Received chunk {0}/{1} ({2} bytes)", std::int64_t{chunkIndex} + 1,
                   totalChunks, chunk.size());
    // Chunks are gathered even when there is no player; only the replay depends on one.
    const auto bytes = assembler.Add(chunk, chunkIndex, totalChunks, isLast);
    if (!bytes) return;
    match.log.Info("[GM_ActionStream] All chunks received: {0} bytes total", bytes->size());
    if (player) Replay(*bytes);
}

// Only a replay's end resumes the boards, so they are not paused for a stream that will not play.
void StreamTransport::Replay(std::span<const std::uint8_t> bytes) {
    // Callers must have tested `player`. Bytes that decode to a stream without actions stop here,
    // before anything is paused.
    const auto stream = ActionStream::FromBytes(bytes);
    if (stream.IsEmpty()) return Log::Warning("[GM_ActionStream] Received empty stream data");
    match.screen.CacheBoardViews();
    match.screen.PauseBoards();
    player->EnqueueStream(stream);
}

void StreamTransport::HandleSessionBegin() {
    if (!IsReceiver()) return;
    match.log.Info("[GM_ActionStream] Session BEGIN received");
    match.screen.PauseBoards();
    player->BeginSession();
}

void StreamTransport::HandleSessionEnd() {
    if (!IsReceiver()) return;
    match.log.Info("[GM_ActionStream] Session END received");
    player->EndSession();
}

void StreamTransport::HandleClientStreamStarted() {
    match.screen.LockInput();
    match.log.Info("[GM_ActionStream] ★ Client stream started - Resolving");
}

void StreamTransport::HandleClientStreamCompleted() {
    // The flag is set before the attempt, so that a reload which cannot happen yet is tried again
    // on each `Tick`.
    isMirrorStale = true;
    ReloadMirrorIfIdle();
    match.screen.Resume();
    // A snapshot holds the energy too, but its loading may just have been put off, so the energy
    // is set here in either case.
    if (mirror)
        for (const int side : BothSides)
            mirror->SetEnergy(side, match.state.energy[side], match.state.energyCap[side]);
    match.handSync.TryApplyPendingHandSync();
    if (auto* input = IBattleInputState::Find()) input->ForceHandRefresh();
    match.log.Info(
        "[GM_ActionStream] ★ Client stream completed - SyncAll + AutoSync ON + Energy + Hand synced");
}

void StreamTransport::Tick() {
    ReloadMirrorIfIdle();
}

// Units that come straight from a pile are in no stream, so the mirror has to catch up with the block. While
// the authority's queue runs, the block is ahead of streams that are yet to come.
void StreamTransport::ReloadMirrorIfIdle() {
    // Returning early leaves the flag set, so the reload is postponed and not lost.
    if (!isMirrorStale || !mirror || !player || player->IsPlaying() || match.state.isQueueProcessing) return;
    isMirrorStale = false;
    // The snapshot is built from this peer's own copy of the replicated state; no message is
    // needed.
    mirror->LoadSnapshot(CreateStateSnapshot());
}

// The layout is purely positional: six numbers for the base HP, energy and energy cap of both
// sides, then six for each cell, one side after the other. Cell 0 of the first side starts at
// position 6 and cell 1 at 12, so a value added or moved here shifts all that follow, and the
// mirror's loading must change with it.
StateSnapshot StreamTransport::CreateStateSnapshot() const {
    StateSnapshot snapshot{};
    auto out = snapshot.begin();
    // Writes the values from left to right and moves `out` along. Nothing checks the end, so
    // `StateSnapshot` must have room for 6 + 12 * `CellCount` numbers. Each is cut to sixteen
    // bits, and true becomes 1.
    const auto write = [&](auto... values) { ((*out++ = static_cast<std::uint16_t>(values)), ...); };

    const auto& state = match.state;
    for (const auto& pair : {state.baseHp, state.energy, state.energyCap})
        write(pair[0], pair[1]);
    for (const int side : BothSides) {
        for (int index = 0; index < CellCount; ++index) {
            const auto& cell = state.board[side][index];
            write(cell.unitType, cell.hp, cell.atk, Boards::MaxHpOf(cell),
                  match.rules.GetAttacksUsed(side, index), match.rules.IsCellStealthed(side, index));
        }
    }
    return snapshot;
}

void StreamTransport::SendStateSnapshotToPlayer(PlayerRef target) {
    const auto snapshot = CreateStateSnapshot();
    // The braces copy the fixed-size snapshot into the vector that the message's argument takes.
    match.messenger.SendTo(target, wire::RPC_FullStateSnapshot, {snapshot.begin(), snapshot.end()});
    match.log.Info("[GM_ActionStream] Sent state snapshot to {0} ({1} bytes)", target, snapshot.size());
}

void StreamTransport::HandleSnapshot(const std::vector<std::uint16_t>& values) {
    // The authority's state is the source of snapshots, so it loads none.
    if (match.network.HasStateAuthority()) return;
    match.log.Info("[GM_ActionStream] Received state snapshot: {0} bytes", values.size());
    if (mirror) mirror->LoadSnapshot(values);
}

} // namespace tessivar
