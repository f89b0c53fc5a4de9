#pragma once

#include "platform/cloud/model/DocumentSnapshot.h"

// Where a player's records are stored, and under which keys.
namespace tessivar {

struct DeckData;
struct UserCollectionData;
struct UserProfileData;
struct UserStatsData;

DocumentPath ProfilePath(std::string_view userId);
DocumentPath CardCollectionPath(std::string_view userId);
DocumentPath StatsPath(std::string_view userId);
CollectionPath DecksPath(std::string_view userId);

ValueMap ToDocument(const UserProfileData& profile);
ValueMap ToDocument(const UserCollectionData& collection);
ValueMap ToDocument(const UserStatsData& stats);
ValueMap ToDocument(const DeckData& deck);

// A missing key keeps the record's initial value. These throw when a value is of the wrong kind.
UserProfileData ReadProfile(const DocumentSnapshot& document);
UserCollectionData ReadCollection(const DocumentSnapshot& document);
UserStatsData ReadStats(const DocumentSnapshot& document);
// A deck whose stored identifier could not name a document takes the name of its own.
DeckData ReadDeck(const DocumentSnapshot& document);

} // namespace tessivar
