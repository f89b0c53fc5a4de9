#pragma once

#include "meta/collection/CardFilter.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class CollectionCardSlot;

// The cards that pass a filter, a page at a time, in a fixed set of slots. Empty until `Initialize`.
class CollectionPaginationView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int CardsPerPage = 8;

    // Holds the slots, and slides when the page turns.
    SCENE_REF(Widget, grid);
    SCENE_REF(Widget, emptyNotice);
    SCENE_REF(Button, prevButton);
    SCENE_REF(Button, nextButton);
    SCENE_REF(Label, pageText);
    SCENE_SETTING(bool, useSlideAnimation) = true;
    SCENE_SETTING(float, transitionDuration) = 0.2f;
    SCENE_SETTING(float, slideDistance) = 100;

    Event<int> OnCardClicked;
    Event<int> OnCraftRequested;
    Event<int> OnCardLongPressed;
    // The page, counted from 1, and the number of pages.
    Event<int, int> OnPageChanged;

    void Initialize(CopyCounter ownedCount, CopyCounter deckCount);
    bool HasCallbacks() const { return getOwnedCount != nullptr; }
    bool IsShowAllCardsMode() const { return showAllCardsMode; }
    // Starts again at the first page.
    void ApplyFilter(const FilterState& filter, std::string_view searchQuery);
    // After the deck has gained or lost a copy of the card.
    void RefreshCard(int cardId);
    void RefreshAllCards();
    // At once, without a slide.
    void GoToFirstPage();

    // All are ignored while a page turns.
    void GoPrev() { GoToPage(currentPage - 1); }
    void GoNext() { GoToPage(currentPage + 1); }
    void GoToPage(int page);

private:
    void Awake() override;
    // A grid left empty by a filter comes back with the whole catalogue.
    void OnEnable() override;
    // The catalogue, in the grid's order; it stays empty, with an error logged, while there is none.
    void LoadDatabase();
    int TotalPages() const;
    void RefreshPageUI();
    Routine AnimateTransition(float direction);

    std::vector<CollectionCardSlot*> cardSlots;
    CopyCounter getOwnedCount;
    CopyCounter getDeckCount;
    std::vector<int> allCards;
    std::vector<int> filteredCards;
    int currentPage = 0;
    bool showAllCardsMode = false;
    bool isTransitioning = false;
};

} // namespace tessivar
