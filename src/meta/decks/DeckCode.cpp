/*
 * Turns a deck into a short text code and back. The code is a prefix followed by Base64 of
 * comma-separated groups, each a card id and its number of copies. Decoding checks only the form;
 * CheckCopyCounts tests the counts afterwards, and DescribeLeftOut words what an import did not
 * recognise.
 */
#include "meta/decks/DeckCode.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>

#include <QByteArray>

#include "backend/records/DeckData.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

constexpr std::string_view Prefix = "TV1-";

// Insists on the padding, which Qt does not, so that most codes that were cut short are noticed.
std::optional<std::string> DecodeBase64(std::string text) {
    // Blanks go first, so a code broken over several lines still decodes and the length test
    // counts only real characters.
    std::erase_if(text, [](char c) { return IsBlank({&c, 1}); });
    const auto result = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    // Padded Base64 comes in fours: 10 characters leave a remainder of 2 and are refused.
    if (!result || text.size() % 4 != 0) return std::nullopt;
    return result.decoded.toStdString();
}

} // namespace

std::string EncodeDeck(const DeckData& deck) {
    std::vector<std::string> groups;
    for (const auto& [cardId, count] : CountCopies(deck.cards))
        groups.push_back(Format("{0}:{1}", cardId, count));
    return std::string(Prefix) + QByteArray::fromStdString(Join(groups, ",")).toBase64().toStdString();
}

std::vector<CardStack> DecodeDeckCode(std::string_view code) {
    code = Trim(code);
    // The prefix is optional, and is looked for after trimming because it must stand at the very
    // start.
    if (code.starts_with(Prefix)) code.remove_prefix(Prefix.size());
    const auto text = DecodeBase64(std::string(code));
    if (!text) {
        Log::Warning("[DeckBuilder] DecodeDeckCode failed: not Base64");
        return {};
    }

    std::vector<CardStack> stacks;
    for (const auto group : Split(*text, ',')) {
        const auto pieces = Split(group, ':');
        // A malformed group is skipped, not fatal: "7:2,x,9:1" yields two stacks.
        if (pieces.size() != 2) continue;
        const auto cardId = ParseInt(pieces[0]);
        const auto count = ParseInt(pieces[1]);
        if (cardId && count) stacks.push_back({*cardId, *count});
    }
    return stacks;
}

Refusal CheckCopyCounts(std::span<const CardStack> stacks) {
    for (const auto& [cardId, count] : stacks)
        if (count < 1 || count > DeckData::MaxCopies)
            return Loc::Format("deck.code.bad_count", cardId, count, DeckData::MaxCopies);
    return std::nullopt;
}

std::string DescribeLeftOut(const DeckImport& result) {
    if (result.unknown.empty()) return "";
    constexpr std::size_t Named = 5;
    std::vector<std::string> ids;
    // The minimum keeps first() within the list. Seven unknown ids give five and an ellipsis.
    for (const int cardId : std::span(result.unknown).first(std::min(result.unknown.size(), Named)))
        ids.push_back(Format("{0}", cardId));
    if (result.unknown.size() > Named) ids.push_back("…");
    return Loc::Format("deck.code.unknown", Join(ids, ", "));
}

} // namespace tessivar
