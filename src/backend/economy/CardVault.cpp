/*
 * Trades dust for card copies, and back, in the store's records, and takes the trade back when it
 * could not be stored. Crafting, disenchanting one card and disenchanting all extras each check
 * what they need, then express the trade as an amount of dust and signed numbers of copies, and
 * pass it to `ExchangeAsync`. The bulk trade and its previews all draw on `FindSurplus`, so what
 * is shown and what is paid follow the same rule. `AddCardsAsync` stands apart: it adds cards
 * without dust and without undoing.
 */
#include "backend/economy/CardVault.h"

#include "backend/progress/AchievementManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

// The copies of one card beyond the deck limit, with the dust for all of them together.
struct Surplus {
    int cardId;
    Rarity rarity;
    int copies;
    int dust;
};

std::vector<Surplus> FindSurplus(const UserCollectionData* collection) {
    std::vector<Surplus> found;
    if (!collection) return found;
    for (const auto& [cardId, owned] : collection->OwnedCards()) {
        const CardDef* card = CardContent::TryGetDef(cardId);
        // A card without a definition has no rarity to price it by, so it is left alone, as are
        // legendary cards in any number.
        if (!card || card->rarity == Rarity::Legendary || owned <= DeckData::MaxCopies) continue;
        const int copies = owned - DeckData::MaxCopies;
        // Multiplied in 64 bits and then clamped, since a large number of copies could overflow an
        // `int`.
        const int dust = ClampToInt(std::int64_t{copies} * RarityHelper::GetDisenchantValue(card->rarity));
        found.push_back({cardId, card->rarity, copies, dust});
    }
    return found;
}

// The sign of `change` chooses the direction, so the caller can undo a change by passing its
// negative.
void ChangeCopies(UserCollectionData& collection, int cardId, int change) {
    if (change > 0)
        collection.AddCard(cardId, change);
    else
        collection.RemoveCard(cardId, -change);
}

} // namespace

Task<bool> CardVault::AddCardsAsync(CardCounts cards) {
    if (!store.collection) co_return false;
    for (const auto& [cardId, copies] : cards)
        store.collection->AddCard(cardId, copies);
    // The cards stay in memory and the achievements are told even if this save fails; only the
    // answer tells the difference.
    const bool saved = co_await store.SaveCollectionAsync();
    NotifyCardCollectionChanged();
    co_return saved;
}

void CardVault::NotifyCardCollectionChanged() const {
    if (auto* achievements = AchievementManager::Find(); achievements && store.collection)
        achievements->OnCardCollectionChanged(store.collection->TotalCardCount(),
                                              store.collection->LegendaryCount());
}

// Undone by its own amounts and not from a copy, which would also undo what else happened meanwhile.
Task<bool> CardVault::ExchangeAsync(int dust, CardCounts cards, PlayerStore::StillApplies stillApplies) {
    // Holding both records here keeps them alive over the wait and makes the undo reach the same
    // objects that were changed, even if the store has others by then.
    const auto profile = store.profile;
    const auto collection = store.collection;
    if (!profile || !collection) co_return false;

    const std::int64_t dustBefore = profile->dust;
    AddTo(profile->dust, dust);
    // Measured, not taken from `dust`: if the addition moved the balance by only 200 of 500, the
    // undo must take back 200.
    const std::int64_t dustChange = profile->dust - dustBefore;
    for (const auto& [cardId, copies] : cards)
        ChangeCopies(*collection, cardId, copies);

    auto sync = store.SyncAsync({}, "save profile", std::move(stillApplies));
    const SaveOutcome outcome = co_await sync;
    // Every outcome other than `Stored` is undone below.
    if (outcome == SaveOutcome::Stored) co_return true;

    AddTo(profile->dust, -dustChange);
    for (const auto& [cardId, copies] : cards)
        ChangeCopies(*collection, cardId, -copies);
    // The sync may have announced the records with the change in them, as it read them back.
    store.AnnounceProfile();
    store.AnnounceCollection();
    co_return false;
}

// `ExchangeAsync` takes the counts by value, so this temporary map may vanish while the exchange
// still needs them for its undo.
Task<bool> CardVault::ExchangeOneAsync(int dust, int cardId, int copies) {
    return ExchangeAsync(dust, {{cardId, copies}});
}

Task<bool> CardVault::CraftCardAsync(int cardId, Rarity rarity) {
    const int cost = RarityHelper::GetCraftCost(rarity);
    // A missing profile is refused like one with too little dust. The check comes first because
    // the exchange itself does not compare the price with the balance.
    if (!store.profile || store.profile->dust < cost) {
        store.log.Info("Not enough dust to craft. Need: {0}, Have: {1}", cost,
                       store.profile ? store.profile->dust : 0);
        co_return false;
    }
    const bool crafted = co_await ExchangeOneAsync(-cost, cardId, +1);
    if (!crafted) co_return false;

    store.log.Info("✅ Crafted card #{0} for {1} dust", cardId, cost);
    // Told only after the exchange was stored, so a craft that was undone does not count towards
    // achievements.
    if (auto* achievements = AchievementManager::Find()) achievements->OnCardCrafted();
    NotifyCardCollectionChanged();
    co_return true;
}

Task<bool> CardVault::DisenchantCardAsync(int cardId, Rarity rarity) {
    // Without this check, dust would be paid for a card the player does not own.
    if (!store.collection || !store.collection->HasCard(cardId)) {
        store.log.Info("Cannot disenchant - don't own card #{0}", cardId);
        co_return false;
    }
    const int gain = RarityHelper::GetDisenchantValue(rarity);
    const bool disenchanted = co_await ExchangeOneAsync(gain, cardId, -1);
    if (disenchanted) store.log.Info("✅ Disenchanted card #{0} for {1} dust", cardId, gain);
    co_return disenchanted;
}

Task<DisenchantTotal> CardVault::DisenchantAllExtrasAsync() {
    const auto profile = store.profile;
    if (!profile || !store.collection) {
        store.log.Warning("Cannot disenchant extras - data not loaded");
        co_return {};
    }
    const DisenchantTotal total = PreviewDisenchantAllExtras();
    if (total.count == 0) {
        store.log.Info("No extra cards to disenchant");
        co_return {};
    }
    CardCounts changes;
    // Nothing is awaited between the preview and this second search, so the copies removed here
    // match the dust in `total`.
    for (const auto& surplus : FindSurplus(store.collection.get())) {
        changes[surplus.cardId] = -surplus.copies;
        store.log.Info("Bulk disenchant: #{0} {1} x{2} → +{3} dust", surplus.cardId,
                       CardContent::Get(surplus.cardId).name, surplus.copies, surplus.dust);
    }
    // Another device may have taken the same extras meanwhile: then they are gone, not these two copies.
    const auto extrasStillThere = [changes](const UserProfileData&, const UserCollectionData& stored) {
        // The changes are negative. With a limit of 2 and a change of -3, a stored count of 5
        // leaves 2 and passes, while 4 would leave 1 and fail. One card that fails stops the whole
        // exchange.
        return std::ranges::all_of(changes, [&](const auto& change) {
            return stored.GetCardCount(change.first) + change.second >= DeckData::MaxCopies;
        });
    };
    const bool disenchanted = co_await ExchangeAsync(total.dust, changes, extrasStillThere);
    if (!disenchanted) co_return {};
    store.log.Info("★ Bulk disenchant complete: {0} cards → +{1} dust (total: {2})", total.count, total.dust,
                   profile->dust);
    co_return total;
}

DisenchantTotal CardVault::PreviewDisenchantAllExtras() const {
    const BulkDisenchantPreview preview = PreviewDisenchantAllExtrasDetailed();
    return {preview.TotalCount(), preview.TotalDust()};
}

BulkDisenchantPreview CardVault::PreviewDisenchantAllExtrasDetailed() const {
    BulkDisenchantPreview preview;
    for (const auto& surplus : FindSurplus(store.collection.get())) {
        const auto addTo = [&](int& count, int& dust) {
            AddTo(count, surplus.copies);
            AddTo(dust, surplus.dust);
        };
        // Legendary cards do not get this far, because `FindSurplus` leaves them out, so the
        // default branch is for the common ones.
        switch (surplus.rarity) {
        case Rarity::Epic: addTo(preview.epicCount, preview.epicDust); break;
        case Rarity::Rare: addTo(preview.rareCount, preview.rareDust); break;
        default: addTo(preview.commonCount, preview.commonDust); break;
        }
    }
    return preview;
}

} // namespace tessivar
