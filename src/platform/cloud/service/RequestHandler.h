#pragma once

#include "platform/cloud/service/Accounts.h"

namespace tessivar {

// Whether the request needs a transaction that may write.
bool MayWrite(const RequestBody& body);

// The documents that the request of `userId` reads first, so that they can be fetched together.
std::vector<DocumentPath> DocumentsRead(const RequestBody& body, const std::string& userId);

// Finds out who is calling (into `call.userId`), checks their rights and carries the request out, inside
// the transaction under way. It touches nothing but the database, so it can be repeated after a collision.
// A refusal is a `reply::Failure`; only `StoreError` is thrown.
Outcome HandleRequest(CallContext& call, const Request& request,
                      const std::optional<std::string>& provenHash);

} // namespace tessivar
