#pragma once

#include "platform/cloud/service/CallContext.h"

// The functions "checkNickname" and "registerNickname". A name is reserved by a document in "nicknames";
// "nicknameHolders" remembers each player's name and last rename where the player cannot edit them.

namespace tessivar {

// Both take "nickname" and "isChange". A refusal's "error" entry is a text key.
Value CheckNickname(const CallContext& call, const ValueMap& arguments);
Value RegisterNickname(const CallContext& call, const ValueMap& arguments);

// Adds to `batch` the writes that free the caller's name.
void ReleaseNickname(const CallContext& call, WriteBatch& batch);

} // namespace tessivar
