/*
 * Builds the computer's campaign decks at compile time and finds them by stage identifier. Each
 * stage lists 15 distinct cards, Pairs doubles them into a 30-card array, and one table ties the
 * identifier to the array. Both lookups go through GetStageDeck, so an unknown stage gives an
 * empty result in either form. Nothing here changes at run time. A new stage needs its member in
 * the header, its list here and its row in the table.
 */
#include "content/campaign/CampaignDecks.h"

#include <algorithm>
#include <utility>

namespace tessivar {

namespace {

// Half of a deck's 30 cards. The two sizes must stay in step, since Pairs reads ids[i / 2] for
// each slot up to the last.
constexpr std::size_t DistinctCards = 15;

// Two copies of each card, side by side.
constexpr CampaignDecks::Deck Pairs(const std::array<int, DistinctCards>& ids) {
    // Slots 2k and 2k + 1 both take ids[k]: slots 0 and 1 hold the first card, slots 28 and 29 the
    // fifteenth.
    CampaignDecks::Deck deck{};
    for (std::size_t i = 0; i < deck.size(); ++i)
        deck[i] = ToCardId(ids[i / 2]);
    return deck;
}

} // namespace

// The order of a list is the order of play: this deck draws 154, 154, 140, 140 and so on, so
// moving an identifier changes the battle. A longer list does not compile, but a shorter one does
// and fills its end with zero identifiers. constinit has the array ready before any dynamic
// initialisation, so other static objects may read it.
constinit const CampaignDecks::Deck CampaignDecks::Ch1_S1 =
    Pairs({154, 140, 100, 153, 104, 102, 128, 155, 144, 157, 1001, 1032, 1046, 1051, 1033});
constinit const CampaignDecks::Deck CampaignDecks::Ch1_S2 =
    Pairs({154, 140, 100, 127, 155, 102, 128, 104, 144, 158, 1001, 1032, 1046, 1051, 1033});
constinit const CampaignDecks::Deck CampaignDecks::Ch1_S3 =
    Pairs({154, 140, 100, 153, 155, 102, 128, 144, 157, 159, 1001, 1032, 1033, 1035, 1040});
constinit const CampaignDecks::Deck CampaignDecks::Ch1_S4 =
    Pairs({140, 100, 127, 155, 102, 128, 144, 157, 158, 159, 1001, 1032, 1033, 1035, 1051});
// Each deck of this chapter opens with two copies of 101, a card that chapter 1 does not use.
constinit const CampaignDecks::Deck CampaignDecks::Ch2_S1 =
    Pairs({101, 154, 140, 100, 155, 102, 128, 104, 144, 157, 1001, 1032, 1046, 1051, 1033});
constinit const CampaignDecks::Deck CampaignDecks::Ch2_S2 =
    Pairs({101, 154, 140, 100, 155, 102, 128, 144, 157, 159, 1001, 1032, 1033, 1059, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch2_S3 =
    Pairs({101, 160, 140, 100, 155, 102, 128, 144, 157, 158, 1001, 1032, 1059, 1033, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch2_S4 =
    Pairs({101, 160, 140, 100, 155, 102, 128, 144, 158, 159, 1001, 1032, 1059, 1035, 1075});
// Card 156 opens each deck of chapter 3.
constinit const CampaignDecks::Deck CampaignDecks::Ch3_S1 =
    Pairs({156, 154, 140, 100, 155, 102, 128, 104, 144, 157, 1001, 1032, 1046, 1051, 1033});
constinit const CampaignDecks::Deck CampaignDecks::Ch3_S2 =
    Pairs({156, 105, 101, 140, 100, 155, 102, 128, 144, 157, 1001, 1032, 1046, 1033, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch3_S3 =
    Pairs({156, 129, 148, 101, 140, 100, 155, 102, 128, 144, 1001, 1032, 1046, 1033, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch3_S4 =
    Pairs({156, 129, 148, 101, 140, 155, 102, 128, 157, 159, 1001, 1032, 1079, 1035, 1033});
// Card 113 opens each deck of chapter 4.
constinit const CampaignDecks::Deck CampaignDecks::Ch4_S1 =
    Pairs({113, 154, 140, 100, 155, 102, 128, 104, 144, 157, 1001, 1032, 1046, 1051, 1033});
constinit const CampaignDecks::Deck CampaignDecks::Ch4_S2 =
    Pairs({113, 114, 156, 140, 100, 155, 102, 128, 144, 157, 1001, 1032, 1046, 1033, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch4_S3 =
    Pairs({113, 114, 101, 156, 140, 100, 155, 102, 128, 144, 1001, 1032, 1046, 1033, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch4_S4 =
    Pairs({113, 114, 101, 156, 140, 100, 155, 102, 128, 157, 1001, 1032, 1056, 1033, 1035});
// The chapter 5 decks each combine 101, 156 and 113, the opening cards of chapters 2 to 4.
constinit const CampaignDecks::Deck CampaignDecks::Ch5_S1 =
    Pairs({101, 156, 113, 154, 140, 100, 155, 102, 128, 144, 1001, 1032, 1046, 1033, 1035});
constinit const CampaignDecks::Deck CampaignDecks::Ch5_S2 =
    Pairs({101, 160, 156, 129, 113, 114, 140, 155, 102, 128, 1001, 1032, 1033, 1035, 1059});
constinit const CampaignDecks::Deck CampaignDecks::Ch5_S3 =
    Pairs({101, 160, 156, 148, 113, 114, 155, 102, 128, 157, 1001, 1032, 1079, 1035, 1059});
constinit const CampaignDecks::Deck CampaignDecks::Ch5_S4 =
    Pairs({101, 160, 156, 148, 113, 114, 155, 102, 159, 158, 1001, 1032, 1079, 1035, 1059});

namespace {

// Pointers, so that the table refers to the decks instead of copying 30 cards a row. The
// identifiers must match the campaign's stageId values exactly, case included.
constexpr std::pair<std::string_view, const CampaignDecks::Deck*> StageDecks[] = {
    {"ch1_s1", &CampaignDecks::Ch1_S1}, {"ch1_s2", &CampaignDecks::Ch1_S2},
    {"ch1_s3", &CampaignDecks::Ch1_S3}, {"ch1_s4", &CampaignDecks::Ch1_S4},
    {"ch2_s1", &CampaignDecks::Ch2_S1}, {"ch2_s2", &CampaignDecks::Ch2_S2},
    {"ch2_s3", &CampaignDecks::Ch2_S3}, {"ch2_s4", &CampaignDecks::Ch2_S4},
    {"ch3_s1", &CampaignDecks::Ch3_S1}, {"ch3_s2", &CampaignDecks::Ch3_S2},
    {"ch3_s3", &CampaignDecks::Ch3_S3}, {"ch3_s4", &CampaignDecks::Ch3_S4},
    {"ch4_s1", &CampaignDecks::Ch4_S1}, {"ch4_s2", &CampaignDecks::Ch4_S2},
    {"ch4_s3", &CampaignDecks::Ch4_S3}, {"ch4_s4", &CampaignDecks::Ch4_S4},
    {"ch5_s1", &CampaignDecks::Ch5_S1}, {"ch5_s2", &CampaignDecks::Ch5_S2},
    {"ch5_s3", &CampaignDecks::Ch5_S3}, {"ch5_s4", &CampaignDecks::Ch5_S4},
};

} // namespace

std::span<const CardId> CampaignDecks::GetStageDeck(std::string_view stageId) {
    // A linear search by the identifier alone; with 20 rows it needs no index.
    const auto* deck =
        std::ranges::find(StageDecks, stageId, &std::pair<std::string_view, const Deck*>::first);
    if (deck == std::end(StageDecks)) return {};
    // The span views the static array, so it stays valid for the whole run. A found deck has 30
    // cards, which lets HasStageDeck take an empty span as unknown.
    return *deck->second;
}

// For callers that need a deck of their own to change; the shared arrays are const.
std::vector<CardId> CampaignDecks::GetStageDeckList(std::string_view stageId) {
    const auto deck = GetStageDeck(stageId);
    return {deck.begin(), deck.end()};
}

} // namespace tessivar
