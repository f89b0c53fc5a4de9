#pragma once

#include "content/cards/CardTraits.h"

#include <string>
#include <vector>

namespace tessivar {

struct CardDef;
struct GachaPityData;
struct UserCollectionData;

// One card of a pack, judged against the collection as it was before the pack.
struct GachaCardResult {
    const CardDef& GetCardDef() const;

    int cardId = 0;
    Rarity rarity = Rarity::Common; // As rolled: above the card's own if there is no card of that rarity.
    bool isNew = false;
    bool isDuplicate = false; // As many copies were owned as a deck may hold, so it gives dust instead.
    int dustValue = 0;
};

struct PackResult {
    int NewCardCount() const;
    int DuplicateCount() const;
    Rarity HighestRarity() const;

    std::vector<GachaCardResult> cards; // In the order they were drawn.
    int totalDust = 0;
    int goldSpent = 0;
};

// Rolls card packs. Paying for one and keeping its cards is `PurchasePackAsync`'s work.
struct GachaSystem {
    static constexpr int CardsPerPack = 5;
    static constexpr int PackPrice = 100;
    static constexpr float CommonRate = 0.65f;
    static constexpr float RareRate = 0.22f;
    static constexpr float EpicRate = 0.10f;
    static constexpr float LegendaryRate = 0.03f;

    // A pack is never all Common. The pity counters move only after the roll, so that a guarantee holds for
    // every card of the pack.
    static PackResult OpenPack(GachaPityData& pity, const UserCollectionData* collection,
                               bool isFree = false);
    static Rarity RollRarity(const GachaPityData* pity = nullptr);
    static Rarity RollRarityWithMinimum(Rarity minimum, const GachaPityData* pity = nullptr);
    // A card of that rarity, or else of the next lower one that has any; 0 when there is none.
    static int PickRandomCard(Rarity rarity);

    // The pool is built from the catalogue on first use, and kept until it is reset.
    static void BuildCardPool();
    static void ResetPool();
    static void ResetStatics() { ResetPool(); }

    // About the signed-in player; false or 0 when there is none.
    static bool CanAffordGold(int packCount = 1);
    static bool CanAfford(int packCount = 1) { return CanAffordGold(packCount); }
    static bool HasFreePacks() { return FreePackCount() > 0; }
    static int FreePackCount();
    static bool CanOpenPack() { return HasFreePacks() || CanAffordGold(); }
    static int CurrentGold();
    static int CurrentDust();
    static int EpicPityProgress();
    static int LegendaryPityProgress();
    static int TotalPacksOpened();

    static std::string GetRateDescription();
};

} // namespace tessivar
