/*
 * Keeps one card state for each runtime and answers every card lookup from it. The first lookup
 * that needs the catalogue runs Load, which takes the installed database or reads the asset, then
 * has Build make the catalogue and the default hand. Patches change only the catalogue, never the
 * database, so building again removes them. Functions that use State directly do not start a load.
 */
#include "content/cards/CardContent.h"

#include "content/cards/CardCatalogue.h"
#include "content/cards/CardPictures.h"
#include "content/data/DatabaseFiles.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <optional>

namespace tessivar {

namespace {

constexpr int PreferredHandSize = 3;

// ResetStatics assigns a fresh one, so the initial values here are also the reset values.
struct CardState {
    bool loaded = false; // also after a failed load, which is not tried again
    bool installed = false;
    std::optional<CardDatabaseSO> database;
    CardCatalogue catalogue;
    std::vector<CardId> defaultHand;
    int defaultHandSize = PreferredHandSize;
    CardPictures pictures{CardContent::DefaultCardBackPath};
};

CardState& State() {
    return Services::Current().State<CardState>();
}

std::string ListOf(std::span<const CardId> ids) {
    std::vector<std::string> names;
    for (const auto id : ids)
        names.push_back(ToString(id));
    return Join(names, ", ");
}

// Every preferred card, then the database's first cards until the hand has its size.
std::vector<CardId> ExtractDefaultHand(const CardDatabaseSO& database, int size) {
    // With size 3, preferred cards 5, 5 and 9 give 5 and 9, and the first database card that is
    // neither fills the third place. More preferred cards than the size are all kept.
    std::vector<CardId> hand;
    const auto take = [&](CardId id) {
        if (id != CardId::None && std::ranges::find(hand, id) == hand.end()) hand.push_back(id);
    };
    for (const auto id : database.defaultHand3)
        take(id);
    for (const auto& card : database.cards)
        if (std::ssize(hand) < size) take(card.Id());
    return hand;
}

void Build(CardState& state) {
    // The database holds its empty entries only as a count, so they are added back to give the
    // number authored. The total logged below counts just the cards that were accepted.
    Log::Info("[CardContent] ✅ Loaded: CardDatabase, cards={0}",
              state.database->cards.size() + state.database->emptyEntries);
    state.catalogue = CardCatalogue(*state.database);
    Log::Info("[CardContent] Total: {0} cards", state.catalogue.Cards().size());

    state.defaultHand = ExtractDefaultHand(*state.database, state.defaultHandSize);
    if (state.defaultHand.empty())
        Log::Warning("[CardContent] ⚠️ DefaultHand is empty!");
    else
        Log::Info("[CardContent] DefaultHand: [{0}]", ListOf(state.defaultHand));
}

void Load(CardState& state) {
    constexpr auto Path = CardContent::ResourcesPath;
    // Set before the work, so that a lookup made while the catalogue is being built does not start
    // a second load.
    state.loaded = true;
    state.catalogue = {};
    state.defaultHand.clear();
    state.pictures.Forget();
    // An installed database is still in the state and is built again as it is; otherwise the asset
    // is read anew.
    if (!state.installed) {
        Log::Info("[CardContent] Loading from: {0}", Path);
        state.database = LoadCardDatabase(Path);
    }
    if (state.database) return Build(state);

    // The file is there but gave no database, which tells a malformed asset from a missing one.
    if (!state.installed && Assets::Current().Exists(std::string(Path) + ".json")) {
        Log::Error("[CardContent] ❌ No cards: assets/{0}.json is malformed", Path);
        return;
    }
    Log::Error("[CardContent] ❌ CardDatabaseSO NOT FOUND at Resources/{0}", Path);
    Log::Error("[CardContent] 카드 데이터베이스는 assets/{0}.json 에 있어야 합니다", Path);
}

CardState& EnsureLoaded() {
    auto& state = State();
    if (!state.loaded) [[unlikely]]
        Load(state);
    return state;
}

} // namespace

const CardDef* CardContent::TryGet(CardId id) {
    return EnsureLoaded().catalogue.Find(id);
}

const CardDef& CardContent::Get(CardId id) {
    const auto* def = TryGet(id);
    return def ? *def : CardDef::Empty;
}

// Zero and negative unit types are answered without a load.
CardId CardContent::GetCardIdByUnitType(int unitType) {
    return unitType > 0 ? EnsureLoaded().catalogue.SummonerOf(unitType) : CardId::None;
}

const std::vector<CardDef>& CardContent::GetAllCards() {
    return EnsureLoaded().catalogue.Cards();
}

const std::vector<CardId>& CardContent::GetAllCardIds() {
    return EnsureLoaded().catalogue.Ids();
}

int CardContent::RegisteredCardCount() {
    return static_cast<int>(GetAllCards().size());
}

const CardDatabaseSO* CardContent::Database() {
    const auto& database = EnsureLoaded().database;
    return database ? &*database : nullptr;
}

const std::vector<CardId>& CardContent::DefaultHand() {
    return EnsureLoaded().defaultHand;
}

std::vector<CardId> CardContent::DefaultHand3() {
    const auto& hand = DefaultHand();
    // The hand can be shorter than three, for instance after ClearDefaultHand, so the end is
    // capped at its size.
    return {hand.begin(), hand.begin() + std::min(DefaultHandCount(), PreferredHandSize)};
}

int CardContent::DefaultHandCount() {
    return static_cast<int>(DefaultHand().size());
}

CardId CardContent::GetDefaultHandCard(int index) {
    return index >= 0 && index < DefaultHandCount() ? DefaultHand()[index] : CardId::None;
}

int CardContent::DefaultHandSize() {
    return State().defaultHandSize;
}

// Does not load, so a size set before the first lookup already shapes the first hand.
void CardContent::SetDefaultHandSize(int size) {
    State().defaultHandSize = size;
}

void CardContent::SetDefaultHandForTest(std::span<const CardId> hand) {
    EnsureLoaded().defaultHand = std::vector(hand.begin(), hand.end());
    Log::Info("[CardContent] 🧪 Test DefaultHand: [{0}]", ListOf(DefaultHand()));
}

void CardContent::AddToDefaultHand(CardId id) {
    EnsureLoaded().defaultHand.push_back(id);
}

void CardContent::ClearDefaultHand() {
    State().defaultHand.clear();
}

// The picture found before, else the card's art, else its authored art, else its own picture file: the
// first that names a picture, which is kept. Nothing found is asked again the next time.
std::string CardContent::GetCardSprite(int cardId) {
    // The state is loaded from here on, so the calls to Get and Database below do not load again
    // and this reference stays good.
    auto& pictures = EnsureLoaded().pictures;
    if (const auto* found = pictures.FoundFor(cardId)) return *found;
    if (auto artwork = pictures.Existing(Get(cardId).artwork); !artwork.empty())
        return pictures.Keep(cardId, std::move(artwork));

    // The definition already carries the authored art as it was at the build, so this step matters
    // chiefly when a patch has brought in art that names no picture.
    if (const auto* database = Database()) {
        const auto authored = std::ranges::find(database->cards, ToCardId(cardId), &CardDefSO::Id);
        if (authored != database->cards.end())
            if (auto artwork = pictures.Existing(authored->GetEffectiveArtwork()); !artwork.empty())
                return pictures.Keep(cardId, std::move(artwork));
    }
    auto own = pictures.Existing(DefaultCardSprite(cardId));
    return own.empty() ? own : pictures.Keep(cardId, std::move(own));
}

// Reads the state without loading, because CardDefSO::ToDef comes here while the catalogue is
// still being built.
bool CardContent::IsLiveArtwork(const std::string& spritePath) {
    return !spritePath.empty() && !State().pictures.Existing(spritePath).empty();
}

void CardContent::ClearSpriteCache() {
    State().pictures.Forget();
}

const std::string& CardContent::CardBackSprite() {
    return State().pictures.CardBack();
}

const std::string& CardContent::CardBackSpriteResourcesPath() {
    return State().pictures.CardBackPath();
}

void CardContent::SetCardBackSpriteResourcesPath(std::string_view path) {
    State().pictures.SetCardBackPath(path);
}

void CardContent::UpdateDef(int cardId, CardDef def) {
    // The check also loads the catalogue and meets Replace's demand that the card is present.
    if (!TryGetDef(cardId)) return Log::Warning("[CardContent] Card {0} not found for patching", cardId);
    // Logged first, since the name is moved away with the definition below.
    Log::Info("[CardContent] ★ Patched card {0}: {1}", cardId, def.name);
    State().catalogue.Replace(ToCardId(cardId), std::move(def));
}

void CardContent::Install(CardDatabaseSO database) {
    auto& state = State();
    // Must be set before Load, which would otherwise replace the given database with the asset.
    state.installed = true;
    state.database = std::move(database);
    Load(state);
}

void CardContent::ForceReload() {
    Load(State());
}

void CardContent::ResetStatics() {
    // The default hand size and the card back path return to their defaults too.
    State() = {};
}

} // namespace tessivar
