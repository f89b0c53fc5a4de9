#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/decks/DeckContents.h"
#include "meta/decks/DeckDraft.h"

// A deck's share code: "TV1-" and the Base64 of a text such as "101:2,1005:1".
namespace tessivar {

struct DeckData;

std::string EncodeDeck(const DeckData& deck);

// The code's groups in their order, with the counts as written, neither merged nor checked against the
// catalogue. Groups that cannot be read are left out. None at all means that the code is malformed.
std::vector<CardStack> DecodeDeckCode(std::string_view code);

// Why a decoded code is refused as a whole: a count that is no number of copies a deck may hold.
Refusal CheckCopyCounts(std::span<const CardStack> stacks);

// What an import left out of the deck, and why, for the status line; empty when it left nothing out.
std::string DescribeLeftOut(const DeckImport& result);

} // namespace tessivar
