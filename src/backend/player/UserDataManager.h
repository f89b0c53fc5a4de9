#pragma once

#include "backend/economy/CardVault.h"
#include "backend/economy/Wallet.h"
#include "backend/player/DeckShelf.h"
#include "backend/player/MatchLedger.h"
#include "backend/player/PlayerLoader.h"
#include "backend/player/StarterGrants.h"
#include "net/ports/IPlayerDecks.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// The one owner of the signed-in player's data. It loads when somebody signs in and raises the events of
// `PlayerDataEvents`. Others change the records in place and ask for a save. No operation throws.
//
// A record is null until it is loaded, and a load, a reset or a sign-out replaces it: ask again after each
// wait. The operations run to their end even if their caller is destroyed.
class UserDataManager : public Component,
                        public Singleton<UserDataManager>,
                        public PlayerDataEvents,
                        public IPlayerDecks {
public:
    // With the shipped starter decks.
    UserDataManager();
    explicit UserDataManager(const StarterDeckConfigSO* starterDeckConfig);

    // The profile of the running manager; null without either.
    static UserProfileData* CurrentProfile();

    const std::string& UserId() const { return store.userId; }
    bool IsLoaded() const { return store.isLoaded; }
    bool IsLoading() const { return loader.IsLoading(); }
    // The last load created the profile, and the tutorial has not been finished since.
    bool IsNewUser() const { return store.isNewUser; }
    bool NeedsOnboarding() const;

    UserProfileData* Profile() const { return store.profile.get(); }
    // For telling later whether `Profile()` is still the same record.
    std::weak_ptr<UserProfileData> ProfileHandle() const { return store.profile; }
    UserCollectionData* Collection() const { return store.collection.get(); }
    // The profile as it was last read from the server or stored there.
    UserProfileData StoredProfile() const { return store.StoredProfile(); }
    UserStatsData* StatsData() const { return store.stats.get(); }

    // Loading and saving. Each answers whether it succeeded.

    Task<bool> LoadUserDataAsync(std::string userId) { return loader.LoadUserDataAsync(std::move(userId)); }
    Task<bool> SaveProfileAsync() { return store.SaveProfileAsync(); }
    Task<bool> SaveCollectionAsync() { return store.SaveCollectionAsync(); }
    // Stores every change of the records, with `alongside`, in one commit. See `PlayerStore::SyncAsync`.
    Task<SaveOutcome> SyncAsync(WriteBatch alongside, std::string action,
                                PlayerStore::StillApplies stillApplies = {}) {
        return store.SyncAsync(std::move(alongside), std::move(action), std::move(stillApplies));
    }
    Task<bool> SaveStatsAsync() { return store.SaveStatsAsync(); }
    // Deletes the account's documents, except its mail, and loads again as a new player.
    Task<bool> ResetAllDataAsync() { return loader.ResetAllDataAsync(); }

    // Decks. A pointer to one lasts until the list next changes.

    const std::vector<DeckData>& Decks() const { return store.decks; }
    const DeckData* FindDeck(std::string_view deckId) const { return shelf.Find(deckId); }
    const DeckData* SelectedDeck() const { return shelf.SelectedDeck(); }
    PlayerDecks DecksForBattle() const override;

    Task<std::optional<DeckData>> CreateDeckAsync(std::string name) {
        return shelf.CreateDeckAsync(std::move(name));
    }
    // Stores the deck whatever it holds, and puts it in the place of the listed one with its identifier.
    Task<bool> SaveDeckAsync(DeckData deck) { return shelf.SaveDeckAsync(std::move(deck)); }
    Task<bool> DeleteDeckAsync(std::string deckId) { return shelf.DeleteDeckAsync(std::move(deckId)); }
    // Accepts a deck of any size. An empty identifier clears the selection.
    void SetSelectedDeck(const std::string& deckId, bool saveToServer = true) {
        shelf.SetSelectedDeck(deckId, saveToServer);
    }
    Task<> SetSelectedDeckAsync(std::string deckId) { return shelf.SetSelectedDeckAsync(std::move(deckId)); }
    // Accepts only a full deck.
    Task<bool> SelectDeckAsync(std::string deckId) { return shelf.SelectDeckAsync(std::move(deckId)); }
    DeckValidationResult ValidateDeck(const DeckData& deck) const { return shelf.ValidateDeck(deck); }

    // Grants the element's starter deck, or else the first. False when the player did not get a deck.
    Task<bool> GrantStarterContentAsync(std::string_view element = {}) {
        return grants.GrantStarterContentAsync(element);
    }
    Task<bool> GrantBasicDeckAsync() { return grants.GrantBasicDeckAsync(); }

    // The end of a match.

    // Answers the change of the rating, which moves only in PvP and when `opponentRating` is not negative.
    Task<int> RecordGameResultAsync(bool won, int opponentRating, bool isPvE,
                                    MatchStatsResult battleStats = {}) {
        return ledger.RecordGameResultAsync(won, opponentRating, isPvE, std::move(battleStats));
    }
    static int GetMatchRewardAmount(bool isPvE, bool won) {
        return MatchLedger::GetMatchRewardAmount(isPvE, won);
    }
    // Both answer the gold granted.
    Task<int> GrantMatchRewardAsync(bool isPvE, bool won) { return ledger.GrantMatchRewardAsync(isPvE, won); }
    Task<int> GrantPveRewardAsync(std::string element, int difficulty, bool won) {
        return ledger.GrantPveRewardAsync(std::move(element), difficulty, won);
    }
    bool IsPveCleared(std::string_view element, int difficulty) const {
        return ledger.IsPveCleared(element, difficulty);
    }
    // Bits 0 to 2 stand for the difficulties 1 to 3.
    int GetPveClearedMask(std::string_view element) const { return ledger.GetPveClearedMask(element); }

    Task<> SetTutorialCompletedAsync();
    Task<bool> SetProfileIconAsync(int iconId);
    int GetProfileIconId() const { return store.profile ? store.profile->profileIconId : 0; }

    // Currencies. A gain that answers false may be waiting for the next save; a spend that does took nothing.

    Task<bool> AddGoldAsync(int amount) { return wallet.AddAsync(Wallet::Gold, amount); }
    Task<bool> AddGemsAsync(int amount) { return wallet.AddAsync(Wallet::Gems, amount); }
    Task<bool> AddDustAsync(int amount) { return wallet.AddAsync(Wallet::Dust, amount); }
    Task<bool> AddFreePacksAsync(int amount) { return wallet.AddAsync(Wallet::FreePacks, amount); }
    Task<bool> SpendGoldAsync(int amount) { return wallet.SpendAsync(Wallet::Gold, amount); }
    Task<bool> SpendGemsAsync(int amount) { return wallet.SpendAsync(Wallet::Gems, amount); }
    Task<bool> SpendDustAsync(int amount) { return wallet.SpendAsync(Wallet::Dust, amount); }
    Task<bool> SpendFreePackAsync() { return wallet.SpendAsync(Wallet::FreePacks, 1); }
    bool HasEnoughGold(int amount) const { return wallet.Covers(Wallet::Gold, amount); }
    bool HasEnoughGems(int amount) const { return wallet.Covers(Wallet::Gems, amount); }
    bool HasEnoughDust(int amount) const { return wallet.Covers(Wallet::Dust, amount); }
    bool HasFreePacks() const { return FreePackCount() > 0; }
    int FreePackCount() const { return wallet.Balance(Wallet::FreePacks); }

    // Cards. Crafting and disenchanting that answer false, or zero, have changed nothing.

    Task<bool> AddCardsAsync(int cardId, int amount = 1) { return vault.AddCardsAsync({{cardId, amount}}); }
    Task<bool> AddCardsAsync(CardCounts cards) { return vault.AddCardsAsync(std::move(cards)); }
    int GetOwnedCardCount(int cardId) const {
        return store.collection ? store.collection->GetCardCount(cardId) : 0;
    }
    bool OwnsCard(int cardId) const { return GetOwnedCardCount(cardId) > 0; }
    // Tells the achievements how large the collection is.
    void NotifyCardCollectionChanged() const { vault.NotifyCardCollectionChanged(); }

    // Does not look at how many copies are owned already.
    Task<bool> CraftCardAsync(int cardId, Rarity rarity) { return vault.CraftCardAsync(cardId, rarity); }
    Task<bool> DisenchantCardAsync(int cardId, Rarity rarity) {
        return vault.DisenchantCardAsync(cardId, rarity);
    }
    // Disenchants every copy beyond the second, Legendary cards excepted.
    Task<DisenchantTotal> DisenchantAllExtrasAsync() { return vault.DisenchantAllExtrasAsync(); }
    DisenchantTotal PreviewDisenchantAllExtras() const { return vault.PreviewDisenchantAllExtras(); }
    BulkDisenchantPreview PreviewDisenchantAllExtrasDetailed() const {
        return vault.PreviewDisenchantAllExtrasDetailed();
    }

    ServiceLog log{"[UserData] "};

private:
    void Awake() override;
    void Start() override;
    void HandleSignedOut();
    // Says once that the database can be reached, when it first can at a sign-in.
    void ReportDatabase();

    PlayerStore store{*this, log};
    PlayerLoader loader{store};
    DeckShelf shelf{store};
    MatchLedger ledger{store};
    Wallet wallet{store};
    CardVault vault{store};
    StarterGrants grants;
    bool databaseReported = false;
};

} // namespace tessivar
