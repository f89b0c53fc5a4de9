/*
 * Works on the deck list and profile held in `store` and keeps no copy of its own. Creating,
 * saving and deleting write to the server first. The list changes and `OnDecksUpdated` fires only
 * if the write succeeded and `store.generation` is still the number noted before it. Selecting a
 * deck goes the other way: the profile in memory changes first and is saved afterwards.
 */
#include "backend/player/DeckShelf.h"

#include "backend/records/PlayerDocuments.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/runtime/Task.h"

#include <set>

namespace tessivar {

// The pointer leads into the list itself, so adding or removing a deck may invalidate it. Don't
// hold it across a wait.
const DeckData* DeckShelf::Find(std::string_view deckId) const {
    const auto deck = std::ranges::find(store.decks, deckId, &DeckData::id);
    return deck == store.decks.end() ? nullptr : &*deck;
}

const DeckData* DeckShelf::SelectedDeck() const {
    return store.profile ? Find(store.profile->selectedDeckId) : nullptr;
}

// Adds to a batch that may already carry other writes, so the new deck is stored together with
// them.
WriteBatch DeckShelf::WithNewDeck(WriteBatch batch, const DeckData& deck) const {
    batch.preconditions.push_back({DecksPath(store.userId).Document(deck.id), 0});
    return batch.Set(DecksPath(store.userId).Document(deck.id), ToDocument(deck));
}

void DeckShelf::Listed(const DeckData& deck) {
    // Later saves build on the document noted here, so it must be the one that was just written.
    store.RememberDeckWritten(deck.id, ToDocument(deck));
    store.decks.push_back(deck);
    store.log.Info("✅ Deck created: {0} ({1})", deck.name, deck.id);
    store.events.OnDecksUpdated(store.decks);
}

Task<bool> DeckShelf::WriteAsync(WriteBatch batch, const char* action) {
    if (!store.CanWrite()) co_return false;
    const int started = store.generation;
    auto commit = store.CommitAsync(std::move(batch), action);
    const bool written = co_await commit;
    if (!written) co_return false;
    // False here does not mean that the write failed. It reached the server, but the store has
    // moved on since, and the deck must not enter the list that is there now.
    co_return store.generation == started;
}

Task<std::optional<DeckData>> DeckShelf::CreateDeckAsync(std::string name) {
    const DeckData deck = DeckData::CreateNew(std::move(name));
    auto adding = AddDeckAsync(deck, WriteBatch());
    const bool added = co_await adding;
    // Nothing was listed in this case, so the caller gets no deck that the shelf does not know.
    if (!added) co_return std::nullopt;
    co_return deck;
}

Task<bool> DeckShelf::AddDeckAsync(DeckData deck, WriteBatch alongside) {
    auto write = WriteAsync(WithNewDeck(std::move(alongside), deck), "create deck");
    const bool written = co_await write;
    if (!written) co_return false;
    Listed(deck);
    co_return true;
}

// On the revision of the deck that was read or stored last, so that two devices never erase each other's
// edits: what the other changed meanwhile stays, unless this one changed it too.
Task<bool> DeckShelf::SaveDeckAsync(DeckData deck) {
    if (!store.CanWrite()) co_return false;
    const int started = store.generation;
    // Stamped before the deck is turned into a document, so the stored one carries the new time.
    deck.updatedAt = Time::UtcNow();
    auto write = store.WriteDeckAsync(deck.id, ToDocument(deck), "save deck");
    const bool written = co_await write;
    if (!written || store.generation != started) co_return false;
    // The stored document can hold more than was sent. If this device renamed the deck while
    // another changed its cards, the list has to show both, so the deck is read back from the
    // store.
    if (const ValueMap* stored = store.StoredDeck(deck.id))
        deck = ReadDeck({DecksPath(store.userId).Document(deck.id), *stored, 0});
    // A deck that is not in the list is saved all the same, but not added to it.
    if (const auto listed = std::ranges::find(store.decks, deck.id, &DeckData::id);
        listed != store.decks.end())
        *listed = deck;
    store.log.Info("✅ Deck saved: {0}", deck.name);
    store.events.OnDecksUpdated(store.decks);
    co_return true;
}

Task<bool> DeckShelf::DeleteDeckAsync(std::string deckId) {
    if (!store.CanWrite()) co_return false;
    const int started = store.generation;
    // No document in place of a new one means deletion.
    auto deletion = store.WriteDeckAsync(deckId, std::nullopt, "delete deck");
    const bool deleted = co_await deletion;
    if (!deleted || store.generation != started) co_return false;
    std::erase_if(store.decks, [&](const DeckData& deck) { return deck.id == deckId; });
    // The profile must not go on naming a deck that is gone. The outcome of its save is not looked
    // at, since the deck has been deleted either way.
    if (store.profile && store.profile->selectedDeckId == deckId) {
        store.profile->selectedDeckId.clear();
        co_await store.SaveProfileAsync();
    }
    store.log.Info("✅ Deck deleted: {0}", deckId);
    store.events.OnDecksUpdated(store.decks);
    co_return true;
}

void DeckShelf::SetSelectedDeck(const std::string& deckId, bool saveToServer) {
    if (!store.profile) {
        store.log.Warning("SetSelectedDeck: Profile is null");
        return;
    }
    // An empty id is accepted without a lookup and means that no deck is selected. Unlike
    // `SelectDeckAsync`, this does not ask whether the deck is valid.
    if (!deckId.empty() && !Find(deckId)) {
        store.log.Warning("SetSelectedDeck: Deck not found: {0}", deckId);
        return;
    }
    store.profile->selectedDeckId = deckId;
    store.log.Info("Selected deck set: {0}", deckId.empty() ? "none" : deckId);
    if (saveToServer) store.SaveProfileAsync();
    store.AnnounceProfile();
}

Task<> DeckShelf::SetSelectedDeckAsync(std::string deckId) {
    // Passes `false` so that the profile is saved once, by the call below that can be awaited.
    SetSelectedDeck(deckId, false);
    co_await store.SaveProfileAsync();
}

Task<bool> DeckShelf::SelectDeckAsync(std::string deckId) {
    if (!store.profile) co_return false;
    const DeckData* deck = Find(deckId);
    if (!deck) {
        store.log.Warning("Deck not found: {0}", deckId);
        co_return false;
    }
    if (!deck->IsValid()) {
        store.log.Warning("Deck is not valid (need 30 cards): {0}/30", deck->CardCount());
        co_return false;
    }
    // Changed only after the checks have passed, so a refused deck leaves the earlier selection in
    // place.
    store.profile->selectedDeckId = deckId;
    co_return co_await store.SaveProfileAsync();
}

DeckValidationResult DeckShelf::ValidateDeck(const DeckData& deck) const {
    DeckValidationResult result(true);
    if (!deck.IsValid()) result.Add(Format("Deck must have 30 cards (current: {0})", deck.CardCount()));

    std::set<int> seen;
    for (const int cardId : deck.cards) {
        // Each distinct card is judged once, at its first appearance. If card 7 is in the deck
        // three times and the player owns one, there is a single message with need 3 and owned 1.
        if (!seen.insert(cardId).second) continue;
        const int copies = deck.GetCardCount(cardId);
        // Without a loaded collection every card counts as not owned, so each one in the deck is
        // reported.
        const int owned = store.collection ? store.collection->GetCardCount(cardId) : 0;
        // The two rules are independent, so one card can add both messages.
        if (copies > DeckData::MaxCopies)
            result.Add(Format("Card #{0} exceeds max copies ({1})", cardId, copies));
        if (owned < copies)
            result.Add(Format("Card #{0} not owned enough (need: {1}, owned: {2})", cardId, copies, owned));
    }
    return result;
}

} // namespace tessivar
