#pragma once

#include "platform/cloud/service/CallContext.h"

// What a player may do with documents. Each function throws `CloudError` unless all of it is allowed.

namespace tessivar {

void AuthorizeRead(const CallContext& call, const DocumentPath& path);

// Whether the value comes back from storage, and through JSON, as it was sent: no malformed UTF-8 and no
// double that is not finite.
bool IsStorable(const Value& value);
void AuthorizeQuery(const CallContext& call, const Query& query);
void AuthorizeCommit(const CallContext& call, const WriteBatch& batch);

} // namespace tessivar
