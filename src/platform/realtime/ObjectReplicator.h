#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/SessionPacket.h"

namespace tessivar {

class NetMessage;
class NetworkObject;
class SessionRunner;

// Where a runtime keeps the network object that has entered its scene and has not spawned yet.
struct WaitingObject {
    NetworkObject* object = nullptr;
};

// Spawns the scene's network object and keeps the two peers' copies in step. The block's changes are written
// before each message and at the end of the frame, so neither ever overtakes the other.
class ObjectReplicator {
public:
    ObjectReplicator(SessionRunner& runner, SessionPacket& outgoing);

    void SpawnIfReady();
    void Despawn();
    // The survivor takes the authority. An object that has yet to spawn hears of the leaving once it has.
    void HandlePlayerLeft(PlayerRef player);
    void Tick();
    void EndFrame();

    void SendMessage(const NetMessage& message);
    void SendReliableData(std::span<const std::uint8_t> data);
    void SendBlockChanges();
    void SendSpawn();

    // A record from the other peer that concerns the object.
    void Apply(const SessionRecord& record, PlayerRef sender);
    // Whether the spawned object lets the authority change the scene now.
    bool AllowsSceneLoad(int buildIndex) const;
    // The session is leaving the scene that the held block belongs to.
    void ForgetBlock() {
        holdsUnusedBlock = false;
        awaitsSpawn = true;
    }

private:
    std::span<std::uint8_t> Block() const;
    bool HasAudience() const;
    void ApplySpawn(std::span<const std::uint8_t> body, PlayerRef sender);
    void ApplyBlockChange(std::span<const std::uint8_t> body, PlayerRef sender);
    // Whether the held block fits the object that waits to spawn, as far as it can be told yet.
    bool FitsWaitingObject(PlayerRef sender);

    SessionRunner& runner;
    SessionPacket& outgoing;
    WaitingObject& waiting;
    NetworkObject* object = nullptr;
    std::int32_t objectId = 0;
    bool isSpawning = false;
    PlayerRef leftBeforeSpawn;

    // On the authority, the block as the other peer has it. There, the block of an object yet to spawn.
    std::vector<std::uint8_t> peerBlock;
    bool holdsUnusedBlock = false;
    // Since the last scene load, no object has spawned.
    bool awaitsSpawn = true;
};

} // namespace tessivar
