#pragma once

#include "meta/collection/CardFilter.h"
#include "meta/collection/FilterRow.h"
#include "platform/runtime/Event.h"

namespace tessivar {

// The filters above the collection: either an element, with a tribe under it, or a cost.
class FilterPanelController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, elementToggleButton);
    SCENE_REF(Button, costToggleButton);
    SCENE_REF(Link<FilterRow>, elementButtons);
    SCENE_REF(Link<FilterRow>, tribeButtons);
    SCENE_REF(Link<FilterRow>, costButtons);

    Event<FilterState> OnFilterChanged;

    // None for an index that has no button.
    static Element IndexToElement(int index);
    static Tribe IndexToTribe(int index);

    FilterState CurrentFilter() const;
    // Back to the beginning: nothing chosen, owned cards only, the costs open.
    void ResetFilterState();
    // Clears the choices and closes the rows. Show-all stays.
    void ResetFilter();

    bool IsShowAllCards() const { return showAllCards; }
    void SetShowAllCards(bool showAll);
    void ToggleShowAllCards();

    // A choice stays in force while its row is closed.
    void OpenElementPanel() { elementButtons->Open(); }
    void OpenTribePanel() { tribeButtons->Open(); }
    void OpenCostPanel() { costButtons->Open(); }
    // Takes the tribes with it.
    void CloseElementPanel();
    void CloseTribePanel() { tribeButtons->Close(); }
    void CloseCostPanel() { costButtons->Close(); }
    void CloseAllPanels();

    // These also clear the choice, and report the filter.
    void CloseElementPanelWithReset();
    void CloseCostPanelWithReset();

private:
    void Awake() override;
    void OnEnable() override { ResetFilterState(); }

    void OnElementToggleClicked();
    void OnCostToggleClicked();
    void OnElementClicked(int index);
    void ApplyFilter();

    bool showAllCards = false;
};

} // namespace tessivar
