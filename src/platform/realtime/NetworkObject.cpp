/*
 * Offers an object for spawning and routes its messages while it is spawned. Entering a scene puts
 * the object in the runtime's waiting slot, from which the replicator takes it; afterwards
 * messages go out through the replicator, or directly to the local handler when this peer is the
 * receiver.
 */
#include "platform/realtime/NetworkObject.h"

#include <utility>

#include "platform/realtime/ObjectReplicator.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {

NetworkObject::~NetworkObject() {
    // Does nothing more if the component has already left its scene, which it must do while its
    // own overrides still exist, because despawning calls them.
    LeaveScene();
}

void NetworkObject::EnterScene() {
    sceneRuntime = &Runtime::Current();
    sceneRuntime->services.State<WaitingObject>().object = this;
}

void NetworkObject::LeaveScene() {
    if (replicator) replicator->Despawn();
    auto* runtime = std::exchange(sceneRuntime, nullptr);
    auto* waiting = runtime ? runtime->services.Find<WaitingObject>() : nullptr;
    // Another object may have taken the slot since, and that one has to stay.
    if (waiting && waiting->object == this) waiting->object = nullptr;
}

PlayerRef NetworkObject::StateAuthority() const {
    return runner ? runner->Master() : PlayerRef::None();
}

bool NetworkObject::CanSend(const NetMessage& message) const {
    if (message.IsTooLong())
        Log::Error("[Session] Message {0} is not sent: {1} bytes exceed {2}", message.Index(), message.Size(),
                   NetMessage::MaxSize);
    return IsSpawned() && !message.IsTooLong();
}

void NetworkObject::SendRequest(const NetMessage& message) {
    if (!CanSend(message)) return;
    if (hasAuthority)
        DeliverMessage(message.Payload(), runner->LocalPlayer());
    else
        replicator->SendMessage(message);
}

void NetworkObject::Broadcast(const NetMessage& message) {
    if (!hasAuthority || !CanSend(message)) return;
    // Sent before the local handler runs, so that whatever the handler sends or changes is queued
    // behind this message.
    replicator->SendMessage(message);
    DeliverMessage(message.Payload(), runner->LocalPlayer());
}

void NetworkObject::SendTo(PlayerRef target, const NetMessage& message) {
    if (!hasAuthority || !CanSend(message)) return;
    if (target == runner->LocalPlayer())
        DeliverMessage(message.Payload(), target);
    else if (runner->IsOtherPeer(target))
        replicator->SendMessage(message);
}

void NetworkObject::SendReliableData(PlayerRef target, std::span<const std::uint8_t> data) {
    if (IsSpawned() && runner->IsOtherPeer(target)) replicator->SendReliableData(data);
}

void NetworkObject::DeliverMessage(std::span<const std::uint8_t> payload, PlayerRef sender) {
    NetMessageReader reader(payload);
    if (IsSpawned()) OnMessage(reader, sender);
}

} // namespace tessivar
