#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/realtime/NetMessage.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/SessionListener.h"
#include "platform/runtime/Owner.h"

namespace tessivar {

class ObjectReplicator;
class Runtime;
class SessionRunner;

// The one object of a scene that exists on both peers of a session: a block of state that the authority
// writes and the other peer reads, and messages in both directions. A component inherits from it, calls
// `EnterScene` when it wakes and `LeaveScene` when it is destroyed.
//
// It spawns at the start of the first frame in which a session runs (on the other peer: once the authority's
// block is there as well), and only once in its life. While spawned it hears the session as a
// `SessionListener`.
class NetworkObject : public SessionListener {
public:
    NetworkObject() = default;
    NetworkObject(const NetworkObject&) = delete;
    NetworkObject& operator=(const NetworkObject&) = delete;
    ~NetworkObject() override;

    // Null unless spawned; still set during `OnDespawned`.
    SessionRunner* Runner() const { return runner; }
    bool IsSpawned() const { return runner != nullptr; }
    // What belongs to one spawn: its routines and subscriptions end as the object despawns, before
    // `OnDespawned`, even though the object stays in its scene.
    Owner& WhileSpawned() { return whileSpawned; }
    bool HasStateAuthority() const { return hasAuthority; }
    PlayerRef StateAuthority() const;

    // To the authority. On the authority itself the handler runs at once, with the local player as sender.
    void SendRequest(const NetMessage& message);

    // Authority only. Goes to the other peer, and the handler runs here at once.
    void Broadcast(const NetMessage& message);

    // Authority only. The handler runs here at once when the target is the local player.
    void SendTo(PlayerRef target, const NetMessage& message);

    // Private bytes for the other peer, in order with the messages. Dropped for any other target.
    void SendReliableData(PlayerRef target, std::span<const std::uint8_t> data);

    // Runs the handler of a message payload, as the session does when one arrives.
    void DeliverMessage(std::span<const std::uint8_t> payload, PlayerRef sender);

protected:
    void EnterScene();
    void LeaveScene();

    // The replicated bytes: the same memory at every call, a whole number of 32-bit words, at most 255 of
    // them. On the other peer they hold the authority's state before `OnSpawned` runs.
    virtual std::span<std::byte> StateBlock() = 0;

    // The sender is vouched for by the relay; the content is not. The layer does not know a message's
    // direction, so the handler checks the sender against `StateAuthority`.
    virtual void OnMessage(NetMessageReader& message, PlayerRef sender) = 0;

    virtual void OnReliableData(PlayerRef /*sender*/, std::span<const std::uint8_t> /*data*/) {}

    // Why a block from the authority is none that it could have written, or empty when it could be. A block
    // that fails is not taken, neither at the spawn nor as a change.
    virtual std::string ProblemWithBlock(std::span<const std::byte> /*block*/,
                                         const SessionRunner& /*runner*/) const {
        return {};
    }
    // Whether the authority may take the session to that scene now. Asked only on the other peer.
    virtual bool AllowsSceneLoad(int /*buildIndex*/) const { return true; }
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    // `TicksPerSecond` times a second of unscaled time, at the start of a frame, after what has arrived.
    virtual void OnNetworkTick() {}

    // Once a frame, at its end, before the frame's output is sent.
    virtual void OnNetworkFrame() {}

private:
    friend class ObjectReplicator;

    bool CanSend(const NetMessage& message) const;

    Runtime* sceneRuntime = nullptr;
    SessionRunner* runner = nullptr;
    ObjectReplicator* replicator = nullptr;
    bool hasAuthority = false;
    Owner whileSpawned;
};

} // namespace tessivar
