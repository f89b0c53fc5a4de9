#pragma once

#include "platform/cloud/service/Accounts.h"

namespace tessivar {

// Whether the request needs a transaction that may write.
bool MayWrite(const RequestBody& body);

// Finds out who is calling (into `call.userId`), checks their rights and carries the request out, inside
// the transaction under way. It touches nothing but the database, so it can be repeated after a collision.
// A refusal is a `reply::Failure`; only `StoreError` is thrown.
Outcome HandleRequest(CallContext& call, const Request& request,
                      const std::optional<std::string>& provenHash);

} // namespace tessivar
