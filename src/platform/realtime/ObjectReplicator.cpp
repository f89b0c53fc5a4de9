#include "platform/realtime/ObjectReplicator.h"

#include <algorithm>
#include <utility>

#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

constexpr std::size_t WordSize = 4;

} // namespace

ObjectReplicator::ObjectReplicator(SessionRunner& runner, SessionPacket& outgoing)
    : runner(runner), outgoing(outgoing), waiting(Services::Current().State<WaitingObject>()) {}

std::span<std::uint8_t> ObjectReplicator::Block() const {
    const auto block = object->StateBlock();
    return {reinterpret_cast<std::uint8_t*>(block.data()), block.size()};
}

// While the authority's object is spawning, the other peer's cannot exist yet.
bool ObjectReplicator::HasAudience() const {
    return object && runner.ActivePlayers().size() > 1 && !isSpawning;
}

void ObjectReplicator::SpawnIfReady() {
    if (object || !waiting.object || !runner.IsRunning()) return;
    const bool isMaster = runner.IsMasterClient();
    if (!isMaster && (!holdsUnusedBlock || peerBlock.size() != waiting.object->StateBlock().size())) return;

    object = std::exchange(waiting.object, nullptr);
    object->runner = &runner;
    object->replicator = this;
    object->hasAuthority = isMaster;
    holdsUnusedBlock = false;
    if (isMaster)
        ++objectId;
    else
        std::ranges::copy(peerBlock, Block().begin());

    runner.AddListener(*object);
    isSpawning = isMaster;
    object->OnSpawned();
    isSpawning = false;
    SendSpawn();

    const PlayerRef leaver = std::exchange(leftBeforeSpawn, PlayerRef::None());
    if (object && !leaver.IsNone() && runner.ActivePlayers().size() == 1) object->OnPlayerLeft(leaver);
}

void ObjectReplicator::Despawn() {
    if (!object) return;
    SendBlockChanges();
    auto* leaving = std::exchange(object, nullptr);
    runner.RemoveListener(*leaving);
    leaving->OnDespawned();
    leaving->runner = nullptr;
    leaving->replicator = nullptr;
    leaving->hasAuthority = false;
}

void ObjectReplicator::HandlePlayerLeft(PlayerRef player) {
    if (object)
        object->hasAuthority = runner.IsMasterClient();
    else
        leftBeforeSpawn = player;
}

void ObjectReplicator::Tick() {
    if (object) object->OnNetworkTick();
}

void ObjectReplicator::EndFrame() {
    if (object) object->OnNetworkFrame();
    SendBlockChanges();
}

void ObjectReplicator::SendSpawn() {
    if (!HasAudience() || !object->hasAuthority) return;
    peerBlock.assign(Block().begin(), Block().end());
    outgoing.Add(SessionRecord::Kind::Spawn, objectId, peerBlock);
}

void ObjectReplicator::SendBlockChanges() {
    if (!HasAudience() || !object->hasAuthority) return;
    const auto block = Block();
    if (block.size() != peerBlock.size() || std::ranges::equal(block, peerBlock)) return;

    std::vector<std::uint8_t> changes;
    for (std::size_t at = 0; at < block.size(); at += WordSize) {
        const auto word = LoadLittleEndian<std::uint32_t>(&block[at]);
        if (word == LoadLittleEndian<std::uint32_t>(&peerBlock[at])) continue;
        StoreLittleEndian(&peerBlock[at], word);
        changes.push_back(static_cast<std::uint8_t>(at / WordSize));
        AppendLittleEndian(changes, word);
    }
    outgoing.Add(SessionRecord::Kind::BlockChange, changes);
}

void ObjectReplicator::SendMessage(const NetMessage& message) {
    if (!HasAudience()) return;
    SendBlockChanges();
    outgoing.Add(SessionRecord::Kind::Message, objectId, message.Payload().subspan(sizeof objectId));
}

void ObjectReplicator::SendReliableData(std::span<const std::uint8_t> data) {
    if (!HasAudience() || data.size() > SessionRecord::MaxBodySize) return;
    SendBlockChanges();
    outgoing.Add(SessionRecord::Kind::ReliableData, data);
}

void ObjectReplicator::Apply(const SessionRecord& record, PlayerRef sender) {
    using enum SessionRecord::Kind;
    const bool isFromMaster = sender == runner.Master();
    if (record.kind == Spawn && isFromMaster)
        ApplySpawn(record.body);
    else if (record.kind == BlockChange && isFromMaster)
        ApplyBlockChange(record.body);
    else if (record.kind == Message && object &&
             LoadLittleEndian<std::int32_t>(record.body.data()) == objectId)
        object->DeliverMessage(record.body, sender);
    else if (record.kind == ReliableData && object)
        object->OnReliableData(sender, record.body);
}

void ObjectReplicator::ApplySpawn(std::span<const std::uint8_t> body) {
    Despawn();
    objectId = LoadLittleEndian<std::int32_t>(body.data());
    peerBlock.assign(body.begin() + sizeof objectId, body.end());
    holdsUnusedBlock = true;
    SpawnIfReady();
}

void ObjectReplicator::ApplyBlockChange(std::span<const std::uint8_t> body) {
    const auto block = object ? Block() : std::span(peerBlock);
    for (; !body.empty(); body = body.subspan(1 + WordSize))
        if (const std::size_t at = body[0] * WordSize; at < block.size())
            std::ranges::copy(body.subspan(1, WordSize), &block[at]);
}

} // namespace tessivar
