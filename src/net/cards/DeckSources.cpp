/*
 * Finds a deck for each side and puts its cards into the match's deck lists. Campaign and tutorial
 * matches have paths of their own; otherwise side 0 is settled first, because the computer's deck
 * may be a copy of it. In a two-player session the peer without authority sends its selected deck,
 * which is filtered, assigned and, if the cards are already dealt, followed by a new deal for that
 * side. Saved, starter, pool and submitted decks pass through UseChecked, which trims surplus
 * copies.
 */
#include "net/cards/DeckSources.h"

#include "content/campaign/CampaignDecks.h"
#include "content/cards/CardContent.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/SpeedModeConfig.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "net/BattleMatch.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

std::optional<PlayerDecks> ReadPlayerDecks() {
    const auto* source = Services::Current().Find<IPlayerDecks>();
    return source ? std::optional(source->DecksForBattle()) : std::nullopt;
}

// The answer points into saved, so the caller must keep that object alive while it uses the deck.
template <class Test>
const SavedDeck* FindDeck(const std::optional<PlayerDecks>& saved, Test test) {
    if (!saved) return nullptr;
    const auto found = std::ranges::find_if(saved->decks, test);
    return found == saved->decks.end() ? nullptr : &*found;
}

// A blank selection finds nothing, even if a saved deck has a blank id too. A selected deck
// without cards counts as not found, which lets the callers fall back.
const SavedDeck* FindSelectedDeck(const std::optional<PlayerDecks>& saved) {
    return FindDeck(saved, [&](const SavedDeck& deck) {
        return !deck.id.empty() && deck.id == saved->selectedDeckId && !deck.cards.empty();
    });
}

bool IsFullDeck(const SavedDeck& deck) {
    return deck.cards.size() == SpeedModeConfig::NormalDeckSize;
}

} // namespace

// The handler is bound to this object's address, so the object must stay in place for as long as
// the messenger may call it.
DeckSources::DeckSources(BattleMatch& match) : match(match) {
    match.messenger.On(wire::RPC_SubmitClientDeck, std::bind_front(&DeckSources::HandleSubmission, this));
}

// The order matters for side 1: Assign ends the mirroring, so the check then works on side 1's own
// list and cannot trim side 0's.
void DeckSources::UseChecked(int side, std::span<const int> cardIds, std::string_view source) {
    std::vector<CardId> cards(cardIds.size());
    std::ranges::transform(cardIds, cards.begin(), ToCardId);
    match.deckLists.Assign(side, std::move(cards));
    match.deckLists.ValidateAndSanitizeDeck(side, source);
}

void DeckSources::LoadSelectedDeckFromUserData() {
    // Campaign and tutorial leave here, so SetupAIDeckIfNeeded does not run for them; the campaign
    // path sets side 1 itself.
    if (MatchContext::IsCampaignStage()) return LoadCampaignDeck(MatchContext::CampaignStageId());
    if (MatchContext::IsTutorial()) return match.manager.LoadTutorialDecks();

    // The starter deck is tried only after the saved decks fail. If both fail, side 0 keeps the
    // list already in the settings, which still gets the copy check.
    if (!TryLoadSavedDeck() && !TryLoadStarterDeck()) {
        Log::Error("[Deck Load] ❌ 모든 폴백 실패! Inspector startingDeck 사용 ({0}장) — 구 ID일 수 있음!",
                   match.deckLists.GetDeckCountForSide(0));
        match.deckLists.ValidateAndSanitizeDeck(0, "Inspector");
    }
    SetupAIDeckIfNeeded();
}

void DeckSources::LogSavedDecks(const std::optional<PlayerDecks>& saved) const {
    match.log.Info("[Deck Load] ── 덱 로드 시작 ──");
    if (!saved) return;
    match.log.Info("[Deck Load] IsLoaded={0} SelectedDeckId='{1}'", saved->isLoaded, saved->selectedDeckId);
    for (int index = 0; const auto& deck : saved->decks)
        match.log.Info("[Deck Load]   [{0}] Id='{1}' Name='{2}' Cards={3}", index++, deck.id, deck.name,
                       deck.cards.size());
}

bool DeckSources::TryLoadSavedDeck() {
    const auto saved = ReadPlayerDecks();
    LogSavedDecks(saved);
    if (!saved) return false;
    if (const auto* deck = FindSelectedDeck(saved)) {
        match.log.Info("[Deck Load] ✅ SelectedDeck 로드 성공: '{0}' ({1}장)", deck->name, deck->cards.size());
        UseChecked(0, deck->cards, "SelectedDeck:" + deck->name);
        return true;
    }

    match.log.Warning("[Deck Load] ⚠️ SelectedDeck = null, 폴백 시도...");
    // A selected deck may have any size above zero, but one the player did not choose must have
    // exactly the normal size.
    const auto* deck = FindDeck(saved, IsFullDeck);
    if (!deck) return false;
    Log::Warning("[Deck Load] ⚠️ 폴백 → 첫 유효 덱: '{0}' ({1}장)", deck->name,
                 deck->cards.size());
    UseChecked(0, deck->cards, "Fallback:" + deck->name);
    return true;
}

bool DeckSources::TryLoadStarterDeck() {
    if (!match.seating.IsSinglePlayer() || !match.settings.starterDeckConfig) return false;
    const auto decks = match.settings.starterDeckConfig->ValidDecks();
    if (decks.empty()) return false;
    const auto& deck = *decks.front();
    Log::Warning("[Deck Load] ⚠️ 폴백 → StarterDeck: '{0}' ({1}장)", deck.deckName,
                 deck.CardCount());
    UseChecked(0, deck.cardIds, "StarterDeck:" + deck.deckName);
    return true;
}

void DeckSources::LoadCampaignDeck(const std::string& stageId) {
    const auto saved = ReadPlayerDecks();
    if (const auto* selected = FindSelectedDeck(saved)) {
        match.log.Info("[Campaign Deck] ✅ 플레이어 덱: '{0}' ({1}장)", selected->name,
                       selected->cards.size());
        UseChecked(0, selected->cards, "Campaign:Player:" + selected->name);
    } else if (saved && !saved->decks.empty()) {
        const auto& first = saved->decks.front();
        match.log.Info("[Campaign Deck] ⚠️ 선택 덱 없음 → Fallback: '{0}' ({1}장)", first.name,
                       first.cards.size());
        UseChecked(0, first.cards, "Campaign:Fallback:" + first.name);
    } else {
        Log::Warning("[Campaign Deck] ❌ 사용 가능한 덱 없음!");
    }

    // A stage deck goes in through Assign directly, so its copy counts are not trimmed. A stage
    // without one turns the mirroring on, and side 1 then reads side 0's list.
    if (CampaignDecks::HasStageDeck(stageId)) {
        match.deckLists.Assign(1, CampaignDecks::GetStageDeckList(stageId));
        match.log.Info("[Campaign Deck] ✅ AI 고정 덱: {0} ({1}장)", stageId,
                       match.deckLists.GetDeckCountForSide(1));
    } else {
        Log::Warning("[Campaign Deck] ❌ Stage '{0}' 덱 없음 → mirror 사용", stageId);
        match.settings.mirrorDeckToOpponent = true;
    }
}

void DeckSources::SetupAIDeckIfNeeded() {
    // The chain stops at the first loader that succeeds: the pool deck by id, then the starter
    // deck by element. A two-player session leaves at once, as its side 1 waits for a submission.
    if (!match.seating.IsSinglePlayer() || TryLoadPoolDeckForAI() || TryLoadStarterDeckForAI()) return;
    if (match.settings.aiUsesPlayerDeck) {
        // Assign takes its list by value, so side 1 gets a copy of its own and later changes to
        // one side do not reach the other.
        match.deckLists.Assign(1, match.deckLists.GetDeckListForSide(0));
        match.log.Info("[AI Deck] 미러 덱 사용 ({0}장)", match.deckLists.GetDeckCountForSide(1));
    } else {
        match.log.Info("[AI Deck] Inspector opponentStartingDeck ({0}장)",
                       match.settings.opponentStartingDeck.size());
    }
}

bool DeckSources::TryLoadPoolDeckForAI() {
    const std::string& id = MatchContext::AiDeckId();
    if (id.empty() || !match.settings.aiDeckPool) return false;
    const auto* entry = match.settings.aiDeckPool->GetDeckById(id);
    if (!entry || !entry->IsValid()) {
        Log::Warning("[AI Deck] ⚠️ DeckPool '{0}' 미발견, 폴백 진행", id);
        return false;
    }
    const auto cardIds = entry->ToCardIdList();
    match.log.Info("[AI Deck] ✅ DeckPool: {0} ({1}장, strategy={2})", id, cardIds.size(),
                   entry->strategyType);
    UseChecked(1, cardIds, "AIDeckPool:" + id);
    return true;
}

bool DeckSources::TryLoadStarterDeckForAI() {
    const std::string& element = MatchContext::AiDeckElement();
    if (element.empty() || !match.settings.starterDeckConfig) return false;
    const auto* deck = match.settings.starterDeckConfig->GetDeckByElement(element);
    if (!deck) {
        Log::Warning("[AI Deck] ⚠️ '{0}' 스타터덱 미발견, 폴백 진행", element);
        return false;
    }
    match.log.Info("[AI Deck] ✅ StarterDeck: {0} ({1}장)", deck->deckName, deck->CardCount());
    UseChecked(1, deck->cardIds, "Starter:" + element);
    return true;
}

void DeckSources::SubmitLocalDeckToHost() {
    const auto saved = ReadPlayerDecks();
    // There is no fallback to another saved deck here: without a usable selection nothing is sent.
    const auto* deck = FindSelectedDeck(saved);
    if (!deck) {
        Log::Warning("[PvP Deck] 클라이언트 덱이 없음 — 호스트 미러 덱 사용");
        return;
    }
    match.log.Info("[PvP Deck] 클라이언트 덱 전송: {0} ({1}장)", deck->name, deck->cards.size());
    match.messenger.Send(wire::RPC_SubmitClientDeck, {deck->cards.begin(), deck->cards.end()});
}

// A submission deals a new hand, so only one counts, and none once the side has had its mulligan.
void DeckSources::HandleSubmission(PlayerRef sender, const std::vector<std::uint16_t>& cardIds) {
    const auto& state = match.state;
    const int side = match.seating.GetSideOfPlayer(sender);
    match.log.Info("[PvP Deck] RPC_SubmitClientDeck from player={0}, side={1}, cards={2}", sender, side,
                   cardIds.size());
    if (state.currentPhase >= GamePhase::Playing || state.matchEnded || state.mulliganDone[side] ||
        hasSubmitted[side])
        return;

    std::vector<int> known(cardIds.begin(), cardIds.end());
    // Ids without a definition go first, because the copy check looks up the rarity of what
    // remains. From 30 ids with 2 unknown, 28 are used; a short deck is accepted, an empty one is
    // not.
    std::erase_if(known, [](int id) { return !CardContent::TryGetDef(id); });
    if (known.empty()) {
        Log::Warning("[PvP Deck] 무효한 덱 수신");
        return;
    }

    // Set after the filter, so a submission with no known card does not use up the side's one
    // chance.
    hasSubmitted[side] = true;
    ApplyReceivedDeckForSide(side, known);
}

void DeckSources::ApplyReceivedDeckForSide(int side, std::span<const int> cardIds) {
    UseChecked(side, cardIds, "Submitted");
    match.log.Info("[PvP Deck] Side {0} 덱 적용 완료: {1}장, mirror={2}", side,
                   match.deckLists.GetDeckCountForSide(side), match.settings.mirrorDeckToOpponent);
    // Before the deal, changing the list is enough, as the draw pile is still to be built from it.
    // Afterwards the side holds cards from the old list and has to start again.
    if (!match.dealer.HasDealt()) return;
    match.dealer.Redeal(side);
    match.log.Info("[PvP Deck] Side {0} 핸드 재분배: {1}장", side, match.hands.GetPlayerHandCount(side));
}

} // namespace tessivar
