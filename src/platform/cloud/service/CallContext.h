#pragma once

#include "platform/cloud/model/CloudError.h"
#include "platform/cloud/service/AddressLimits.h"
#include "platform/cloud/store/Database.h"

namespace tessivar {

// Who is calling, and when, inside which transaction. A call changes the database by at most one
// `Commit`, as its last step, so a call that is refused has changed nothing.
struct CallContext {
    Database& database;
    Timestamp now;
    std::string userId;  // empty without a valid token
    std::string address; // where the call comes from; empty inside the game
    AddressLimits* limits = nullptr;

    void Commit(const WriteBatch& batch) const { database.Apply(batch, now); }

    void RequireSignedIn() const {
        if (userId.empty()) throw CloudError(CloudErrorCode::Unauthenticated, "Not signed in");
    }
};

} // namespace tessivar
