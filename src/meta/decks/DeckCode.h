#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/decks/DeckContents.h"

// A deck's share code: "TV1-" and the Base64 of a text such as "101:2,1005:1".
namespace tessivar {

struct DeckData;

std::string EncodeDeck(const DeckData& deck);

// The code's groups in their order, each of one or two copies, neither merged nor checked against the
// catalogue. Groups that cannot be read are left out. None at all means that the code is malformed.
std::vector<CardStack> DecodeDeckCode(std::string_view code);

} // namespace tessivar
