/*
 * Keeps a list of card ids for each of the two sides and draws one of them as a scrolling list.
 * Events of the BattleNetGameManager add and remove ids, and each such change redraws the list if
 * the panel is open. A redraw first returns the card rows to a pool and then takes them again from
 * the front, so the rows in use are always the first ones. Cards that get no card row are shown as
 * text rows, which are created and destroyed with the redraws.
 */
#include "battle/views/panels/DiscardPileView.h"

#include "battle/views/cards/BattleCardView.h"
#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "platform/runtime/Log.h"
#include "ui/widgets/Markup.h"

namespace tessivar {
namespace {

std::string TextRow(CardId id) {
    const auto* def = CardContent::TryGet(id);
    if (!def) return Format("<color=#FF0000>Unknown: {0}</color>", id);
    const auto tribe = def->GetTribe() == Tribe::None ? "" : Format(" [{0}]", def->GetTribe());
    // A tribe or element of None becomes an empty string that includes the leading space, so no
    // gap or empty brackets remain in the row.
    const auto element = def->GetElement() == Element::None ? "" : Format(" <{0}>", def->GetElement());
    // The element is escaped because its angle brackets would be read as a tag, and the name
    // because it could contain such characters.
    return Format("<color=#FFD700>[{0}]</color> {1} <color=#888888>({2}){3}{4}</color>", def->cost,
                  EscapeMarkup(def->LocalizedName()),
                  Loc::Get(def->IsSummonCard() ? "filter.unit" : "filter.spell"), tribe,
                  EscapeMarkup(element));
}

} // namespace

void DiscardPileView::Awake() {
    SetShowingMySide(true);
    closeButton.OnClick(*this, &DiscardPileView::Hide);
    backgroundButton.OnClick(*this, &DiscardPileView::Hide);
    // The lambdas capture the loop variable by value, so each handler keeps its own side. A tab
    // only switches the side, while an open button also shows the panel.
    for (const bool mine : {true, false}) {
        (mine ? myDiscardTab : enemyDiscardTab).OnClick(*this, [this, mine] { ShowSide(mine); });
        (mine ? openMyDiscardButton : openEnemyDiscardButton).OnClick(*this, [this, mine] {
            SetShowingMySide(mine);
            Show();
        });
    }
    Hide();
}

void DiscardPileView::Start() {
    InitializePool();
}

void DiscardPileView::InitializePool() {
    // Null rows are left out, so the rest of the code can use the pool's entries without a check.
    for (int made = 0; made < poolSize; ++made)
        if (auto* row = CreatePoolItem()) pool.push_back(row);
    if (!pool.empty()) lines.Info("Pool initialized: {0} items", pool.size());
}

// The battle may be spawned after the scene has started.
void DiscardPileView::Update() {
    // Searches only while no living manager is known. Storing the lifetime of the one found keeps
    // the subscriptions to one per manager, and once it is gone the search begins again.
    auto* gm = manager.IsAlive() ? nullptr : BattleNetGameManager::Find();
    if (!gm) return;
    manager = gm->Life();
    gm->CardPlayedFx.Subscribe(*this, &DiscardPileView::OnCardPlayed);
    gm->DiscardRemovedFx.Subscribe(*this, &DiscardPileView::OnDiscardRemoved);
}

void DiscardPileView::Show() {
    // Activated first, since RefreshDisplay returns early while the panel is inactive.
    panelRoot.SetActive(true);
    ShowSide(showingMySide);
}

void DiscardPileView::Toggle() {
    if (panelRoot.IsActiveSelf())
        Hide();
    else
        Show();
}

void DiscardPileView::ShowSide(bool showMySide) {
    SetShowingMySide(showMySide);
    RefreshDisplay();
    // Redraws caused by events do not come through here, so they do not send the player back to
    // the top.
    scrollView.ScrollToTop();
}

void DiscardPileView::AddToLocalCache(int side, CardId cardId) {
    if (!IsSide(side)) return;
    localDiscardCache[side].push_back(cardId);
    lines.Info("LocalCache added: side={0} card={1}", side, cardId);
    RefreshDisplay();
}

void DiscardPileView::RemoveFromLocalCache(int side, CardId cardId) {
    if (!IsSide(side)) return;
    auto& cards = localDiscardCache[side];
    // Removes one copy at most: taking 7 out of 7, 4, 7 leaves 4, 7. An id that is not in the list
    // leaves it unchanged.
    if (const auto found = std::ranges::find(cards, cardId); found != cards.end()) cards.erase(found);
    lines.Info("LocalCache removed: side={0} card={1}", side, cardId);
    RefreshDisplay();
}

void DiscardPileView::ClearLocalCache() {
    localDiscardCache = {};
    lines.Info("LocalCache cleared");
}

// Returns a copy, so events that arrive later do not change the list a caller holds.
std::vector<CardId> DiscardPileView::GetDiscardList(int side) const {
    return IsSide(side) ? localDiscardCache[side] : std::vector<CardId>{};
}

void DiscardPileView::RefreshDisplay() {
    // While the panel is closed, events change only the lists. Show draws the current state when
    // it opens.
    if (!panelRoot.IsActive()) return;
    const auto* local = LocalPlayerState::Find();
    const int mySide = local ? local->MySide() : -1;
    // With mySide 1 the other side is 1 - 1 = 0. Without a local player mySide is -1 and the other
    // side becomes 1 - (-1) = 2; neither is valid, so the list comes out empty.
    const int side = showingMySide ? mySide : 1 - mySide;
    const auto cards = GetDiscardList(side);

    titleText.SetKey(showingMySide ? "discard.my" : "discard.enemy");
    countText.SetText(Loc::Format("discard.count", cards.size()));
    lines.Info("RefreshDisplay: side={0} ({1}) count={2}", side, titleText.Text(), cards.size());

    ReturnAllToPool();
    emptyMessage.SetActive(false);
    for (const CardId card : cards) {
        DisplayCardItem(card);
        if (const auto* def = CardContent::TryGet(card))
            lines.Info("Display: {0} = {1} (side={2})", card, def->LocalizedName(), side);
    }
    if (cards.empty()) DisplayEmptyMessage();
}

void DiscardPileView::DisplayEmptyMessage() const {
    emptyMessage.SetActive(true);
}

void DiscardPileView::DisplayCardItem(CardId cardId) {
    const auto* def = CardContent::TryGet(cardId);
    // The pool is asked only for a known card, so an unknown one does not activate a row that
    // nobody fills.
    if (auto* row = def ? GetPoolItem() : nullptr)
        row->SetCard(*def, false, false, true);
    else
        SetItemText(textRows.emplace_back(textItemTemplate.Instantiate(contentParent)), TextRow(cardId));
}

void DiscardPileView::SetItemText(const Label& item, std::string_view text) {
    item.SetMarkup(text);
}

BattleCardView* DiscardPileView::CreatePoolItem() const {
    auto* row = cardItemTemplate.Instantiate(contentParent);
    if (row) row->SetActive(false);
    return row;
}

BattleCardView* DiscardPileView::GetPoolItem() {
    // Equality means that no row is free. With 25 rows in use, the 26th card adds a row at index
    // 25, which is the index handed out below.
    if (activeCount == pool.size()) {
        auto* row = CreatePoolItem();
        if (!row) return nullptr;
        pool.push_back(row);
        lines.Info("Pool expanded: {0} items", pool.size());
    }
    pool[activeCount]->SetActive(true);
    return pool[activeCount++];
}

void DiscardPileView::ReturnAllToPool() {
    for (auto* row : pool)
        row->SetActive(false);
    activeCount = 0;
    // The exchange empties textRows before the loop runs, so no destroyed label stays in it.
    for (const auto& row : std::exchange(textRows, {}))
        row.Destroy();
}

void DiscardPileView::DebugPrintAllDiscards() const {
    Log::Info("===== DISCARD PILE DEBUG (Local Cache) =====");
    for (const int side : {0, 1}) {
        Log::Info("[Side {0}] Count: {1}", side, localDiscardCache[side].size());
        for (const CardId id : localDiscardCache[side]) {
            if (const auto* def = CardContent::TryGet(id))
                Log::Info("  - [{0}] {1} (id={2})", def->cost, def->LocalizedName(), id);
            else
                Log::Info("  - Unknown card: {0}", id);
        }
    }
    Log::Info("=============================================");
}

// With 3 card rows in use out of 25 it prints 3/25. Text rows are not counted.
void DiscardPileView::DebugPrintPoolStatus() const {
    Log::Info("[DiscardPile] Pool: {0}/{1} active", activeCount, pool.size());
}

} // namespace tessivar
