/*
 * Keeps one object alike on both peers: it spawns the waiting object, sends the authority's block
 * whole at the spawn and then only its changed words, and carries messages and data. On the
 * authority `peerBlock` is the state last sent, against which changes are found; on the other peer
 * it holds the received block until an object can take it. Changes go out ahead of each message,
 * so its receiver sees the state that the sender had. Incoming records enter through `Apply`,
 * which accepts state only from the session's master.
 */
#include "platform/realtime/ObjectReplicator.h"

#include <algorithm>
#include <utility>

#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Format.h"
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
    // The block may have come before the object entered its scene, so the fit is checked here as
    // well as on arrival.
    if (!isMaster && (!holdsUnusedBlock || !FitsWaitingObject(runner.Master()))) return;

    object = std::exchange(waiting.object, nullptr);
    object->runner = &runner;
    object->replicator = this;
    object->hasAuthority = isMaster;
    holdsUnusedBlock = awaitsSpawn = false;
    // The master numbers each spawn anew, and the other peer keeps the number that came with the
    // block. Messages carry it, so one meant for an earlier object is not delivered to this one.
    if (isMaster)
        ++objectId;
    else
        std::ranges::copy(peerBlock, Block().begin());

    runner.AddListener(*object);
    // While this is set, messages to the other peer are dropped and no changes are sent. The spawn
    // record that follows carries the whole block, including what `OnSpawned` wrote.
    isSpawning = isMaster;
    object->OnSpawned();
    isSpawning = false;
    SendSpawn();

    // Someone who left before the object existed is reported to it now, unless another player has
    // taken the place. `OnSpawned` may have despawned the object, hence the new test.
    const PlayerRef leaver = std::exchange(leftBeforeSpawn, PlayerRef::None());
    if (object && !leaver.IsNone() && runner.ActivePlayers().size() == 1) object->OnPlayerLeft(leaver);
}

void ObjectReplicator::Despawn() {
    if (!object) return;
    // The last changes must go out while `object` is still set, as nothing is sent without it.
    SendBlockChanges();
    // Cleared before the callbacks, so that a nested call returns at once and nothing sent from
    // `OnDespawned` reaches the other peer.
    auto* leaving = std::exchange(object, nullptr);
    runner.RemoveListener(*leaving);
    leaving->whileSpawned.Release();
    leaving->OnDespawned();
    leaving->runner = nullptr;
    leaving->replicator = nullptr;
    leaving->hasAuthority = false;
}

void ObjectReplicator::HandlePlayerLeft(PlayerRef player) {
    // The remaining peer may have become master, in which case the object gains authority where it
    // stands.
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
    // Without a copy of the same size there is nothing to compare word by word.
    if (block.size() != peerBlock.size() || std::ranges::equal(block, peerBlock)) return;

    std::vector<std::uint8_t> changes;
    for (std::size_t at = 0; at < block.size(); at += WordSize) {
        const auto word = LoadLittleEndian<std::uint32_t>(&block[at]);
        if (word == LoadLittleEndian<std::uint32_t>(&peerBlock[at])) continue;
        StoreLittleEndian(&peerBlock[at], word);
        // Each changed word takes five bytes, its index and its new value. If only bytes 8 to 11
        // differ, the record is the index 2 and that word. The single index byte is what limits
        // the size of a block.
        changes.push_back(static_cast<std::uint8_t>(at / WordSize));
        AppendLittleEndian(changes, word);
    }
    outgoing.Add(SessionRecord::Kind::BlockChange, changes);
}

void ObjectReplicator::SendMessage(const NetMessage& message) {
    if (!HasAudience()) return;
    SendBlockChanges();
    // The object number at the head of the payload is still 0, so it is cut off and `objectId`
    // goes in its place.
    outgoing.Add(SessionRecord::Kind::Message, objectId, message.Payload().subspan(sizeof objectId));
}

void ObjectReplicator::SendReliableData(std::span<const std::uint8_t> data) {
    if (!HasAudience() || data.size() > SessionRecord::MaxBodySize) return;
    SendBlockChanges();
    outgoing.Add(SessionRecord::Kind::ReliableData, data);
}

bool ObjectReplicator::AllowsSceneLoad(int buildIndex) const {
    return !object || object->AllowsSceneLoad(buildIndex);
}

// Bodies must already be long enough for their kind: four bytes for an object number, whole groups
// of five for block changes. Records that match no branch are ignored.
void ObjectReplicator::Apply(const SessionRecord& record, PlayerRef sender) {
    using enum SessionRecord::Kind;
    const bool isFromMaster = sender == runner.Master();
    if (record.kind == Spawn && isFromMaster)
        ApplySpawn(record.body, sender);
    else if (record.kind == BlockChange && isFromMaster)
        ApplyBlockChange(record.body, sender);
    else if (record.kind == Message && object &&
             LoadLittleEndian<std::int32_t>(record.body.data()) == objectId)
        object->DeliverMessage(record.body, sender);
    else if (record.kind == ReliableData && object)
        object->OnReliableData(sender, record.body);
}

// An object spawns once in its life. The next one can only come after a scene load, and may then arrive while
// the last is still there, freed at the end of the frame; at any other time a spawn can only be a repeat.
void ObjectReplicator::ApplySpawn(std::span<const std::uint8_t> body, PlayerRef sender) {
    const auto id = LoadLittleEndian<std::int32_t>(body.data());
    const auto block = body.subspan(sizeof id);
    if (object) {
        if (block.size() != Block().size())
            return runner.RefuseRecord(sender, Format("a spawn with a block of {0} bytes", block.size()));
        if (!awaitsSpawn) {
            if (id != objectId)
                runner.RefuseRecord(sender,
                                    Format("a spawn of object {0} while object {1} is there", id, objectId));
            return;
        }
        // The old object has to go before its number and block are replaced.
        Despawn();
    }
    objectId = id;
    peerBlock.assign(block.begin(), block.end());
    holdsUnusedBlock = true;
    // With no object waiting, the block stays in `peerBlock` until a later `SpawnIfReady` finds
    // one.
    if (waiting.object && !FitsWaitingObject(sender)) return;
    SpawnIfReady();
}

bool ObjectReplicator::FitsWaitingObject(PlayerRef sender) {
    // The size is compared first, so `ProblemWithBlock` sees only blocks as long as the object's
    // own.
    auto problem = peerBlock.size() == waiting.object->StateBlock().size()
                       ? waiting.object->ProblemWithBlock(std::as_bytes(std::span(peerBlock)), runner)
                       : Format("a block of {0} bytes", peerBlock.size());
    if (problem.empty()) return true;
    // The object would wait for its block for ever.
    holdsUnusedBlock = false;
    runner.RefuseRecord(sender, Format("a spawn with {0}", problem), false);
    return false;
}

// The changes are taken all together or not at all.
void ObjectReplicator::ApplyBlockChange(std::span<const std::uint8_t> body, PlayerRef sender) {
    // Changes that come before the object exists go into the stored block, so that it spawns with
    // the latest state.
    const auto block = object ? Block() : std::span(peerBlock);
    std::vector<std::uint8_t> changed(block.begin(), block.end());
    for (; !body.empty(); body = body.subspan(1 + WordSize)) {
        // Word 3 begins at byte 12, so a block of 12 bytes, which has words 0 to 2, refuses it.
        const std::size_t at = body[0] * WordSize;
        if (at >= changed.size())
            return runner.RefuseRecord(
                sender, Format("a change of word {0} of {1}", body[0], block.size() / WordSize));
        std::ranges::copy(body.subspan(1, WordSize), &changed[at]);
    }
    // Without an object nothing can judge the content yet; `FitsWaitingObject` does so before the
    // spawn.
    if (object) {
        if (auto problem = object->ProblemWithBlock(std::as_bytes(std::span(changed)), runner);
            !problem.empty())
            return runner.RefuseRecord(sender, Format("a block change to {0}", problem));
    }
    std::ranges::copy(changed, block.begin());
}

} // namespace tessivar
