#pragma once

#include "meta/collection/CardFilter.h"
#include "platform/ui/scene/SceneComponent.h"

namespace tessivar {

class FilterRow;

/// The filters above the collection: either an element, with a tribe under it, or a cost.
class FilterPanelController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, elementToggleButton);
    SCENE_REF(Button, costToggleButton);
    SCENE_REF(Link<FilterRow>, elementButtons);
    SCENE_REF(Link<FilterRow>, tribeButtons);
    SCENE_REF(Link<FilterRow>, costButtons);

    Event<FilterState> OnFilterChanged;

    /// None for an index that has no button.
    static Element IndexToElement(int index);
    static Tribe IndexToTribe(int index);

    FilterState CurrentFilter() const;
    /// Back to the beginning: nothing chosen, owned cards only, the costs open.
    void ResetFilterState();
    /// Clears the choices and closes the rows. Show-all stays.
    void ResetFilter();

    bool IsShowAllCards() const { return showAllCards; }
    void SetShowAllCards(bool showAll);
    void ToggleShowAllCards() { SetShowAllCards(!showAllCards); }

    /// The choices stay in force.
    void CloseAllPanels();

private:
    void Awake() override;
    void OnEnable() override { ResetFilterState(); }

    std::array<FilterRow*, 3> Rows() const;
    void SwitchTo(FilterRow& row);
    void OnElementClicked(int index);
    void ApplyFilter();

    bool showAllCards = false;
};

} // namespace tessivar
