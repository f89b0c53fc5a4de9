/*
 * Gives a player a ready-made deck with its cards and starting currencies, and marks the profile
 * so that these come only once per kind of grant. The two entry points pick a configured deck and
 * pass it to `GrantAsync`, which changes the records in memory first, saves them together with the
 * new deck, and takes the changes back if the save fails. Both need `config`, which the helpers
 * read without checking it again.
 */
#include "backend/player/StarterGrants.h"

#include "backend/economy/CardVault.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Tops the collection up: copies that the player already owns count towards the deck.
const StarterGrants::Grant StarterGrants::Starter{"starter content",
                                                  &UserProfileData::starterDeckGranted,
                                                  true,
                                                  "Granted {0} unique cards ({1} total)",
                                                  "Created deck: {0} ({1}/30)",
                                                  "Starter complete! Cards={0}, Decks={1}",
                                                  true};
// Adds the deck's full set of copies whatever the player owns. It has a mark of its own, so having
// had the other grant does not stop this one.
const StarterGrants::Grant StarterGrants::Basic{"basic deck",
                                                &UserProfileData::basicDeckGranted,
                                                false,
                                                "Basic deck: {0} unique cards granted",
                                                "Basic deck created: {0} ({1}/30)",
                                                "Basic deck complete! Cards={0}, Decks={1}",
                                                false};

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
    // An empty element, or one for which no deck is found, gets the first valid deck.
    if (!entry) entry = decks.front();
    store.log.Info("★ Granting starter: {0} - {1}", entry->element, entry->deckName);
    return GrantAsync(&Starter, entry);
}

Task<bool> StarterGrants::GrantBasicDeckAsync() {
    if (!config || !config->HasValidBasicDeck()) {
        store.log.Warning("BasicDeck not configured! Falling back to first starter deck.");
        // The fallback is a starter grant in full, so it checks and sets the starter mark, not the
        // basic one.
        return GrantStarterContentAsync("");
    }
    store.log.Info("★ Granting basic deck: {0}", config->basicDeck->deckName);
    return GrantAsync(&Basic, &*config->basicDeck);
}

// The deck, its cards, the currencies and the mark of the grant are one commit, made only while the stored
// profile has not been granted already. A lost answer is looked up before the grant reports.
Task<bool> StarterGrants::GrantAsync(const Grant* grant, const StarterDeckEntry* entry) {
    // Holding both records keeps them alive across the wait, so a later undo works on the same
    // objects that were changed here.
    const auto profile = store.profile;
    const auto collection = store.collection;
    const auto fail = [&](const char* reason) {
        store.log.Error("Failed to grant {0}: {1}", grant->label, reason);
        return false;
    };
    if (!profile || !collection) co_return fail("the player's data is not loaded");
    if (isGranting) co_return fail("a grant is under way");

    // A repeated grant still creates and selects a new deck, but adds no cards or currencies.
    const bool isFirst = !((*profile).*grant->alreadyGranted);
    const CardCounts cards = isFirst ? CardsToAdd(*grant, *entry) : CardCounts();
    DeckData deck = DeckData::CreateNew(entry->LocalizedName());
    deck.cards = entry->cardIds;

    const UserProfileData before = *profile;
    // The records must change before the save starts, because `SyncAsync` stores whatever changes
    // it finds in memory.
    for (const auto& [cardId, copies] : cards)
        collection->AddCard(cardId, copies);
    Record(*grant, deck.id, *profile);
    // If another device was given the same grant meanwhile, the stored mark is set and the save is
    // refused, so cards and currencies are not granted twice. A repeated grant has nothing to
    // protect and passes.
    const auto notGrantedYet = [isFirst, flag = grant->alreadyGranted](const UserProfileData& stored,
                                                                       const UserCollectionData&) {
        return !isFirst || !(stored.*flag);
    };
    // Nothing suspends between the check of this flag and setting it, so a second call made during
    // the wait below is turned away.
    isGranting = true;
    auto adding = store.SyncAsync(shelf.WithNewDeck({}, deck), grant->label, notGrantedYet);
    const SaveOutcome outcome = co_await adding;
    isGranting = false;
    // A load or a sign-out has put another record in place or dropped it. The changes were made to
    // the old one, so there is nothing to undo.
    if (store.profile != profile) co_return fail("the player's data was replaced");
    if (outcome != SaveOutcome::Stored) {
        // After a refusal the mark and the selection come from the profile as last read from the
        // server, which may hold another device's grant; otherwise they go back to what they were
        // before.
        Undo(*grant, before, outcome == SaveOutcome::Refused ? store.StoredProfile() : before, *profile);
        for (const auto& [cardId, copies] : cards)
            collection->RemoveCard(cardId, copies);
        co_return fail("the deck could not be stored");
    }

    // The deck is listed only once it is stored, so a failed grant has no deck to take off the
    // list.
    shelf.Listed(deck);
    if (isFirst) store.log.Info(grant->cardsLine, entry->UniqueCardIds().size(), entry->CardCount());
    vault.NotifyCardCollectionChanged();
    store.log.Info(grant->deckLine, deck.name, deck.CardCount());
    if (grant->logsSelection) store.log.Info("Selected deck: {0}", deck.id);
    store.AnnounceProfile();
    store.log.Info(grant->completeLine, collection->TotalCardCount(), store.decks.size());
    co_return true;
}

CardCounts StarterGrants::CardsToAdd(const Grant& grant, const StarterDeckEntry& entry) const {
    CardCounts missing;
    for (const auto& [cardId, copies] : CountCopies(entry.cardIds)) {
        // With three copies in the deck and one owned, a grant that counts owned copies adds two;
        // one that does not adds all three. A negative count is taken as zero, so no more than the
        // deck's own copies are added.
        const int owned = grant.countsOwnedCopies ? std::max(0, store.collection->GetCardCount(cardId)) : 0;
        if (owned < copies) missing[cardId] = copies - owned;
    }
    return missing;
}

void StarterGrants::Record(const Grant& grant, const std::string& deckId, UserProfileData& profile) const {
    profile.selectedDeckId = deckId;
    // Sets the mark and reads its old value in one step; if it was already set, only the selection
    // changes.
    if (std::exchange(profile.*grant.alreadyGranted, true)) return;
    // Balances are raised to the starter amount, not increased by it: with a starter amount of
    // 500, 200 becomes 500 and 800 stays 800. A second kind of grant therefore adds nothing to
    // balances still at or above it.
    profile.gold = std::max(profile.gold, config->starterGold);
    profile.dust = std::max(profile.dust, config->starterDust);
    profile.gems = std::max(profile.gems, config->starterGems);
}

} // namespace tessivar

namespace tessivar {

// Gives back what `Record` took, by amounts, so that what else arrived meanwhile stays; the mark and the
// selection become those of `stored`.
void StarterGrants::Undo(const Grant& grant, const UserProfileData& before, const UserProfileData& stored,
                         UserProfileData& profile) const {
    // Replays `Record` on a copy of the earlier profile to learn what it added. If gold went from
    // 100 to 500 and 50 more arrived during the save, 550 - 400 leaves 150. Where the mark was
    // already set, the differences are zero.
    UserProfileData recorded = before;
    Record(grant, profile.selectedDeckId, recorded);
    AddTo(profile.gold, std::int64_t{before.gold} - recorded.gold);
    AddTo(profile.dust, std::int64_t{before.dust} - recorded.dust);
    AddTo(profile.gems, std::int64_t{before.gems} - recorded.gems);
    profile.*grant.alreadyGranted = stored.*grant.alreadyGranted;
    profile.selectedDeckId = stored.selectedDeckId;
}

} // namespace tessivar
