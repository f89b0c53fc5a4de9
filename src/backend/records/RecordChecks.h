#pragma once

#include "platform/cloud/model/CloudError.h"

#include <string>

namespace tessivar {

struct DeckData;
struct UserCollectionData;
struct UserProfileData;
struct UserStatsData;

// Why a record read from the server holds what this game never writes (a negative balance or counter, a
// rating under the lowest, a deck no builder could make), or the empty text when it could be the game's own.
// A record that fails is not used and so never written back.
std::string ProblemWith(const UserProfileData& profile);
std::string ProblemWith(const UserCollectionData& collection);
std::string ProblemWith(const DeckData& deck);
std::string ProblemWith(const UserStatsData& stats);

class OddRecord : public CloudError {
public:
    explicit OddRecord(const std::string& message) : CloudError(CloudErrorCode::Internal, message) {}
};

// Throws `OddRecord` naming `what` and the problem when `record` has one.
template <class Record>
const Record& Checked(const Record& record, const char* what);

} // namespace tessivar
