#include "backend/player/StarterGrants.h"

#include "backend/economy/CardVault.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "platform/cloud/model/WriteBatch.h"

namespace tessivar {

const StarterGrants::Grant StarterGrants::Starter{"starter content", &UserProfileData::starterDeckGranted,
                                                  true};
const StarterGrants::Grant StarterGrants::Basic{"basic deck", &UserProfileData::basicDeckGranted, false};

Task<bool> StarterGrants::GrantStarterContentAsync(std::string_view selectedElement) {
    if (!config) {
        store.log.Warning("StarterDeckConfig not assigned! Skipping starter content.");
        return CompletedTask<bool>(false);
    }
    const auto decks = config->ValidDecks();
    if (decks.empty()) {
        store.log.Warning("No valid starter decks configured! Skipping.");
        return CompletedTask<bool>(false);
    }
    const StarterDeckEntry* entry =
        selectedElement.empty() ? nullptr : config->GetDeckByElement(selectedElement);
    if (!entry) entry = decks.front();
    store.log.Info("★ Granting starter: {0} - {1}", entry->element, entry->deckName);
    return GrantAsync(&Starter, entry);
}

Task<bool> StarterGrants::GrantBasicDeckAsync() {
    if (!config || !config->HasValidBasicDeck()) {
        store.log.Warning("BasicDeck not configured! Falling back to first starter deck.");
        return GrantStarterContentAsync("");
    }
    store.log.Info("★ Granting basic deck: {0}", config->basicDeck->deckName);
    return GrantAsync(&Basic, &*config->basicDeck);
}

// A player who has a deck is never granted another, so all the rest is stored in the deck's own commit.
Task<bool> StarterGrants::GrantAsync(const Grant* grant, const StarterDeckEntry* entry) {
    const auto profile = store.profile;
    const auto fail = [&](const char* reason) {
        store.log.Error("Failed to grant {0}: {1}", grant->label, reason);
        return false;
    };
    if (!profile || !store.collection) co_return fail("the player's data is not loaded");

    const bool isFirst = !((*profile).*grant->alreadyGranted);
    if (isFirst) {
        co_await vault.AddCardsAsync(CardsToAdd(*grant, *entry));
        if (store.profile != profile) co_return fail("the player's data was replaced");
        store.log.Info("Granted {0} unique cards ({1} total)", entry->UniqueCardIds().size(),
                       entry->CardCount());
    }

    DeckData deck = DeckData::CreateNew(entry->LocalizedName());
    deck.cards = entry->cardIds;
    UserProfileData granted = *profile;
    Record(*grant, deck.id, granted);
    store.JoinNextSave();
    auto adding = shelf.AddDeckAsync(deck, store.WritesFor(granted));
    const bool added = co_await adding;
    if (!added) co_return fail("the deck could not be stored");

    Record(*grant, deck.id, *profile);
    store.log.Info("Selected deck: {0}", deck.id);
    co_await store.SaveProfileAsync();
    store.AnnounceProfile();
    store.log.Info("Granted {0}. Cards={1}, Decks={2}", grant->label,
                   store.collection ? store.collection->TotalCardCount() : 0, store.decks.size());
    co_return true;
}

CardCounts StarterGrants::CardsToAdd(const Grant& grant, const StarterDeckEntry& entry) const {
    CardCounts missing;
    for (const auto& [cardId, copies] : CountCopies(entry.cardIds)) {
        const int owned = grant.countsOwnedCopies ? std::max(0, store.collection->GetCardCount(cardId)) : 0;
        if (owned < copies) missing[cardId] = copies - owned;
    }
    return missing;
}

void StarterGrants::Record(const Grant& grant, const std::string& deckId, UserProfileData& profile) const {
    profile.selectedDeckId = deckId;
    if (std::exchange(profile.*grant.alreadyGranted, true)) return;
    profile.gold = std::max(profile.gold, config->starterGold);
    profile.dust = std::max(profile.dust, config->starterDust);
    profile.gems = std::max(profile.gems, config->starterGems);
}

} // namespace tessivar
