#pragma once

#include "platform/cloud/service/CallContext.h"

// What a player may do with documents. Each function throws `CloudError` unless all of it is allowed.

namespace tessivar {

void AuthorizeRead(const CallContext& call, const DocumentPath& path);
void AuthorizeQuery(const CallContext& call, const Query& query);
void AuthorizeCommit(const CallContext& call, const WriteBatch& batch);

} // namespace tessivar
