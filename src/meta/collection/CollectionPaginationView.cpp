/*
 * Keeps two lists of card identifiers, the whole catalogue and the part that passes the filter,
 * and draws one page of the second into the slots found among its children. The counts come from
 * the two callbacks given to `Initialize`; before that the slots are cleared and a filter is
 * skipped, so the owner has to apply its filter again afterwards. Filtering, paging and enabling
 * all lead to `RefreshAllCards`, which also updates the page text and the arrows. What the player
 * does on a slot is passed on through this view's own events.
 */
#include "meta/collection/CollectionPaginationView.h"

#include <algorithm>

#include "content/cards/CardContent.h"
#include "meta/collection/CollectionCardSlot.h"
#include "platform/runtime/Log.h"

namespace tessivar {
void CollectionPaginationView::Awake() {
    LoadDatabase();
    prevButton.OnClick(*this, &CollectionPaginationView::GoPrev);
    nextButton.OnClick(*this, &CollectionPaginationView::GoNext);
    for (auto* slot : findChildren<CollectionCardSlot*>()) {
        cardSlots.push_back(slot);
        // The view's event is passed by reference, so a tap also reaches listeners that subscribe
        // to it after this point.
        slot->OnClicked.Subscribe(*this, std::cref(OnCardClicked));
        slot->OnCraftRequested.Subscribe(*this, std::cref(OnCraftRequested));
        slot->OnLongPressed.Subscribe(*this, std::cref(OnCardLongPressed));
    }
    RefreshAllCards();
}

void CollectionPaginationView::OnEnable() {
    if (allCards.empty()) LoadDatabase();
    if (filteredCards.empty() && !allCards.empty()) {
        filteredCards = allCards;
        currentPage = std::clamp(currentPage, 0, TotalPages() - 1);
    }
    RefreshAllCards();
}

void CollectionPaginationView::Initialize(CopyCounter ownedCount, CopyCounter deckCount) {
    getOwnedCount = std::move(ownedCount);
    getDeckCount = std::move(deckCount);
    Log::Info("[CollectionView] Initialize - HasCallbacks={0}, _allCards={1}", HasCallbacks(),
              allCards.size());
    if (allCards.empty()) LoadDatabase();
}

void CollectionPaginationView::LoadDatabase() {
    if (!CardContent::Database()) {
        Log::Error("[CollectionView] CardDatabase not found at {0}", CardContent::ResourcesPath);
        return;
    }
    allCards = CollectibleCards();
    // Loading drops any earlier filter result: the whole catalogue shows until the next
    // `ApplyFilter`.
    filteredCards = allCards;
}

void CollectionPaginationView::ApplyFilter(const FilterState& filter, std::string_view searchQuery) {
    if (!HasCallbacks()) return Log::Info("[CollectionView] ApplyFilter SKIPPED - no callbacks yet");
    showAllCardsMode = filter.showAllCards;
    if (allCards.empty()) LoadDatabase();
    Log::Info("[CollectionView] ApplyFilter called - ShowAll={0}, _allCards={1}", showAllCardsMode,
              allCards.size());
    filteredCards = FilterCards(allCards, filter, searchQuery, getOwnedCount);
    GoToFirstPage();
}

void CollectionPaginationView::GoToFirstPage() {
    currentPage = 0;
    RefreshAllCards();
}

// Touches only slots that show the card now; the others ask for their counts when their page is
// drawn.
void CollectionPaginationView::RefreshCard(int cardId) {
    for (auto* slot : cardSlots)
        if (slot->cardId == cardId) slot->UpdateDeckCount(getDeckCount(cardId));
}

void CollectionPaginationView::RefreshAllCards() {
    // Page 2 starts at index 16. The scene has to hold `CardsPerPage` slots: with more, a page
    // would run into the next one's cards, and with fewer, some cards would never appear.
    auto index = static_cast<std::size_t>(currentPage) * CardsPerPage;
    for (auto* slot : cardSlots) {
        if (HasCallbacks() && index < filteredCards.size()) {
            const int cardId = filteredCards[index++];
            slot->SetupFromSO(cardId, {.inDeck = getDeckCount(cardId), .owned = getOwnedCount(cardId)},
                              IsShowAllCardsMode());
        } else {
            slot->Clear();
        }
    }
    emptyNotice.SetActive(filteredCards.empty());
    RefreshPageUI();
}

int CollectionPaginationView::TotalPages() const {
    // Rounds up: 17 cards give (17 + 7) / 8 = 3 pages and 16 give 2. An empty list still counts as
    // one page, which keeps the upper bound of the page clamps at 0 or more.
    return std::max(1, (static_cast<int>(filteredCards.size()) + CardsPerPage - 1) / CardsPerPage);
}

void CollectionPaginationView::RefreshPageUI() {
    pageText.SetText(Format("{0}/{1}", currentPage + 1, TotalPages()));
    prevButton.SetInteractable(currentPage > 0);
    nextButton.SetInteractable(currentPage < TotalPages() - 1);
    OnPageChanged(currentPage + 1, TotalPages());
}

void CollectionPaginationView::GoToPage(int page) {
    page = std::clamp(page, 0, TotalPages() - 1);
    if (isTransitioning || page == currentPage) return;
    // Stores the new page and compares it with the old one in a single step.
    const bool forward = page > std::exchange(currentPage, page);
    if (useSlideAnimation)
        StartRoutine(AnimateTransition(forward ? 1 : -1));
    else
        RefreshAllCards();
}

Routine CollectionPaginationView::AnimateTransition(float direction) {
    const float half = transitionDuration / 2;
    const Vec2 entry{slideDistance * direction, 0};
    const Vec2 exit{-entry.x, 0};
    isTransitioning = true;

    Tween(grid.Offset(), exit, half);
    co_await Tween(grid.Alpha(), 0, half);
    // The cards are swapped while the grid is fully transparent. Going forward, it leaves to -100
    // and comes back in from +100.
    RefreshAllCards();
    grid.Offset().set(entry);
    Tween(grid.Offset(), Vec2(), half);
    co_await Tween(grid.Alpha(), 1, half);

    isTransitioning = false;
}

} // namespace tessivar
