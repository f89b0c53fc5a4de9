#pragma once

#include "platform/cloud/service/CallContext.h"

namespace tessivar {

// What a player may keep in the documents under their profile: the profile itself is one document and is
// held to a document's size, but the collections under it could grow without end.
struct StorageQuota {
    std::size_t documents = 4000;
    std::size_t bytes = 32u << 20;
};

// Commits the batch, and with it the player's new usage; refuses, with nothing changed, a batch that would
// take the player beyond `quota`. A batch that frees space is always let through.
void CommitWithinQuota(const CallContext& call, const WriteBatch& batch, const StorageQuota& quota);

// Where the service keeps a player's usage, which no rule lets a client read or write.
DocumentPath UsagePath(const std::string& userId);

// Whether a document counts towards what the player keeps.
bool IsUnderProfile(const DocumentPath& path, const std::string& userId);

} // namespace tessivar
