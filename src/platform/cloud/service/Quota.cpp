#include "platform/cloud/service/Quota.h"

#include "platform/cloud/protocol/Codec.h"

#include <fmt/format.h>

namespace tessivar {
namespace {

struct Usage {
    std::int64_t documents = 0;
    std::int64_t bytes = 0;
};

std::int64_t SizeOf(const DocumentSnapshot& document) {
    return document.Exists() ? static_cast<std::int64_t>(EncodeFields(document.fields).size()) : 0;
}

// What the write adds at most, taking a merge or an update to add all of its fields.
std::int64_t MostAdded(const DocumentWrite& write, const DocumentSnapshot& before) {
    const auto size = static_cast<std::int64_t>(EncodeFields(write.fields).size());
    return write.kind == WriteKind::Delete ? -SizeOf(before)
           : write.kind == WriteKind::Set  ? size - SizeOf(before)
                                           : size;
}

// A usage that has never been counted is counted once, from what is stored.
Usage StoredUsage(const CallContext& call) {
    const auto stored = call.database.Get(UsagePath(call.userId));
    if (stored.Exists())
        return {stored["documents"].Or<std::int64_t>(0), stored["bytes"].Or<std::int64_t>(0)};
    Usage usage;
    for (const auto& collection : call.database.CollectionsUnder(Collection("users").Document(call.userId)))
        for (const auto& name : call.database.Names(collection)) {
            ++usage.documents;
            usage.bytes += SizeOf(call.database.Get(collection.Document(name)));
        }
    return usage;
}

} // namespace

bool IsUnderProfile(const DocumentPath& path, const std::string& userId) {
    const auto& segments = path.parent.segments;
    return segments.size() >= 3 && segments[0] == "users" && segments[1] == userId;
}

DocumentPath UsagePath(const std::string& userId) {
    return Collection("usage").Document(userId);
}

// The documents under a player's profile are what a client can make grow without end. The address's budget
// for the day counts what they add; the profile itself, held to one document's size, was counted as the
// account was made.
void CommitWithinQuota(const CallContext& call, const WriteBatch& batch, const StorageQuota& quota) {
    std::vector<std::pair<const DocumentWrite*, DocumentSnapshot>> counted;
    for (const auto& write : batch.writes)
        if (!call.userId.empty() && IsUnderProfile(write.path, call.userId))
            counted.emplace_back(&write, call.database.Get(write.path));
    if (counted.empty()) return call.Commit(batch);

    // Before the batch, a merge or an update is taken to add all of its fields; afterwards, the real sizes
    // are counted.
    auto usage = StoredUsage(call);
    Usage after = usage;
    for (const auto& [write, before] : counted) {
        after.documents += (write->kind != WriteKind::Delete) - before.Exists();
        after.bytes += MostAdded(*write, before);
    }
    const bool grows = after.documents > usage.documents || after.bytes > usage.bytes;
    if (grows && (after.documents > static_cast<std::int64_t>(quota.documents) ||
                  after.bytes > static_cast<std::int64_t>(quota.bytes)))
        throw CloudError(CloudErrorCode::QuotaExceeded,
                         fmt::format("A player may keep {} documents of {} MB in all, and this would be more",
                                     quota.documents, quota.bytes >> 20));
    if (grows && call.limits) {
        call.limits->RequireFreeSpace(call.address);
        call.limits->RequireStorage(call.address, after.bytes - usage.bytes, call.now);
    }
    call.Commit(batch);
    const auto before = usage;
    for (const auto& [write, stored] : counted) {
        const auto now = call.database.Get(write->path);
        usage.documents += now.Exists() - stored.Exists();
        usage.bytes += SizeOf(now) - SizeOf(stored);
    }
    if (call.limits) call.limits->TakeStorage(call.address, usage.bytes - before.bytes, call.now);
    call.Commit(
        WriteBatch().Set(UsagePath(call.userId), {{"documents", usage.documents}, {"bytes", usage.bytes}}));
}

} // namespace tessivar
