#include "content/campaign/CampaignDecks.h"

#include <algorithm>
#include <array>

namespace tessivar {

namespace {

constexpr std::size_t DistinctCards = 15;

struct StageDeck {
    std::string_view stageId;
    std::array<CardId, 2 * DistinctCards> cards{};
};

// Two copies of each card, side by side.
constexpr StageDeck Pairs(std::string_view stageId, const std::array<int, DistinctCards>& ids) {
    StageDeck deck{stageId};
    for (std::size_t i = 0; i < deck.cards.size(); ++i)
        deck.cards[i] = ToCardId(ids[i / 2]);
    return deck;
}

constexpr StageDeck StageDecks[] = {
    Pairs("ch1_s1", {154, 140, 100, 153, 104, 102, 128, 155, 144, 157, 1001, 1032, 1046, 1051, 1033}),
    Pairs("ch1_s2", {154, 140, 100, 127, 155, 102, 128, 104, 144, 158, 1001, 1032, 1046, 1051, 1033}),
    Pairs("ch1_s3", {154, 140, 100, 153, 155, 102, 128, 144, 157, 159, 1001, 1032, 1033, 1035, 1040}),
    Pairs("ch1_s4", {140, 100, 127, 155, 102, 128, 144, 157, 158, 159, 1001, 1032, 1033, 1035, 1051}),
    Pairs("ch2_s1", {101, 154, 140, 100, 155, 102, 128, 104, 144, 157, 1001, 1032, 1046, 1051, 1033}),
    Pairs("ch2_s2", {101, 154, 140, 100, 155, 102, 128, 144, 157, 159, 1001, 1032, 1033, 1059, 1035}),
    Pairs("ch2_s3", {101, 160, 140, 100, 155, 102, 128, 144, 157, 158, 1001, 1032, 1059, 1033, 1035}),
    Pairs("ch2_s4", {101, 160, 140, 100, 155, 102, 128, 144, 158, 159, 1001, 1032, 1059, 1035, 1075}),
    Pairs("ch3_s1", {156, 154, 140, 100, 155, 102, 128, 104, 144, 157, 1001, 1032, 1046, 1051, 1033}),
    Pairs("ch3_s2", {156, 105, 101, 140, 100, 155, 102, 128, 144, 157, 1001, 1032, 1046, 1033, 1035}),
    Pairs("ch3_s3", {156, 129, 148, 101, 140, 100, 155, 102, 128, 144, 1001, 1032, 1046, 1033, 1035}),
    Pairs("ch3_s4", {156, 129, 148, 101, 140, 155, 102, 128, 157, 159, 1001, 1032, 1079, 1035, 1033}),
    Pairs("ch4_s1", {113, 154, 140, 100, 155, 102, 128, 104, 144, 157, 1001, 1032, 1046, 1051, 1033}),
    Pairs("ch4_s2", {113, 114, 156, 140, 100, 155, 102, 128, 144, 157, 1001, 1032, 1046, 1033, 1035}),
    Pairs("ch4_s3", {113, 114, 101, 156, 140, 100, 155, 102, 128, 144, 1001, 1032, 1046, 1033, 1035}),
    Pairs("ch4_s4", {113, 114, 101, 156, 140, 100, 155, 102, 128, 157, 1001, 1032, 1056, 1033, 1035}),
    Pairs("ch5_s1", {101, 156, 113, 154, 140, 100, 155, 102, 128, 144, 1001, 1032, 1046, 1033, 1035}),
    Pairs("ch5_s2", {101, 160, 156, 129, 113, 114, 140, 155, 102, 128, 1001, 1032, 1033, 1035, 1059}),
    Pairs("ch5_s3", {101, 160, 156, 148, 113, 114, 155, 102, 128, 157, 1001, 1032, 1079, 1035, 1059}),
    Pairs("ch5_s4", {101, 160, 156, 148, 113, 114, 155, 102, 159, 158, 1001, 1032, 1079, 1035, 1059}),
};

} // namespace

std::span<const CardId> CampaignDecks::GetStageDeck(std::string_view stageId) {
    const auto* deck = std::ranges::find(StageDecks, stageId, &StageDeck::stageId);
    if (deck == std::end(StageDecks)) return {};
    return deck->cards;
}

std::vector<CardId> CampaignDecks::GetStageDeckList(std::string_view stageId) {
    const auto deck = GetStageDeck(stageId);
    return {deck.begin(), deck.end()};
}

} // namespace tessivar
