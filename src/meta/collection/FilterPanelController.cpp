/*
 * Turns clicks on three rows of buttons into one `FilterState` and reports it through
 * `OnFilterChanged`. The choices live in the rows themselves, and only `showAllCards` is kept
 * here, so `CurrentFilter` reads the state afresh each time. Opening the element side through its
 * toggle resets the cost row, and the cost toggle resets the element and tribe rows. Handlers
 * change the rows first and report last, so that listeners get the finished state.
 */
#include "meta/collection/FilterPanelController.h"

#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

// The position in this list is the button's index in its row, so both must keep the same order.
// The same holds for the tribes.
constexpr std::array FilterElements{Element::Fire, Element::Water, Element::Nature, Element::Light,
                                    Element::Dark};
constexpr std::array FilterTribes{Tribe::Human, Tribe::Machine, Tribe::Beast, Tribe::Dragon, Tribe::Demon};

template <class Trait, std::size_t Count>
Trait TraitAt(const std::array<Trait, Count>& traits, int index) {
    // Index 0 gives the first trait; the row's -1 for no choice and an index past the end both
    // give `None`.
    return index >= 0 && index < std::ssize(traits) ? traits[static_cast<std::size_t>(index)] : Trait::None;
}

} // namespace

Element FilterPanelController::IndexToElement(int index) {
    return TraitAt(FilterElements, index);
}

Tribe FilterPanelController::IndexToTribe(int index) {
    return TraitAt(FilterTribes, index);
}

void FilterPanelController::Awake() {
    elementToggleButton.OnClick(*this, &FilterPanelController::OnElementToggleClicked);
    costToggleButton.OnClick(*this, &FilterPanelController::OnCostToggleClicked);
    elementButtons->OnButtonClicked.Subscribe(*this, &FilterPanelController::OnElementClicked);
    // Elements have a handler of their own because their choice also decides whether the tribe row
    // is open.
    for (auto* row : {tribeButtons.Get(), costButtons.Get()}) {
        row->OnButtonClicked.Subscribe(*this, [this, row](int index) {
            row->ToggleChoice(index);
            ApplyFilter();
        });
    }
}

FilterState FilterPanelController::CurrentFilter() const {
    // The cost needs no translation, since `FilterRow::NoChoice` and `FilterState::NoCost` are
    // both -1.
    return {.element = IndexToElement(elementButtons->chosen),
            .tribe = IndexToTribe(tribeButtons->chosen),
            .cost = costButtons->chosen,
            .showAllCards = showAllCards};
}

void FilterPanelController::ResetFilterState() {
    showAllCards = false;
    for (const auto& row : {elementButtons, tribeButtons, costButtons})
        row->Reset();
    // Has to follow the resets, which hide the cost row as well.
    OpenCostPanel();
    ApplyFilter();
}

void FilterPanelController::ResetFilter() {
    for (const auto& row : {elementButtons, tribeButtons, costButtons})
        row->ClearChoice();
    CloseAllPanels();
    // The player asked for no filter, which needs no line in the log.
    OnFilterChanged(CurrentFilter());
}

void FilterPanelController::ToggleShowAllCards() {
    SetShowAllCards(!showAllCards);
    Log::Info("[FilterPanel] ShowAllCards toggled: {0}", showAllCards);
}

void FilterPanelController::SetShowAllCards(bool showAll) {
    // Reports only a real change; setting the same value again does nothing.
    if (std::exchange(showAllCards, showAll) != showAll) ApplyFilter();
}

void FilterPanelController::CloseElementPanel() {
    elementButtons->Close();
    CloseTribePanel();
}

void FilterPanelController::CloseAllPanels() {
    CloseElementPanel();
    CloseCostPanel();
}

void FilterPanelController::CloseElementPanelWithReset() {
    CloseElementPanel();
    elementButtons->ClearChoice();
    tribeButtons->ClearChoice();
    ApplyFilter();
}

void FilterPanelController::CloseCostPanelWithReset() {
    CloseCostPanel();
    costButtons->ClearChoice();
    ApplyFilter();
}

void FilterPanelController::OnElementToggleClicked() {
    // A click on the toggle of a row that is already open is ignored, so its choice is kept.
    if (elementButtons->isOpen) return;
    costButtons->Reset();
    OpenElementPanel();
    ApplyFilter();
}

void FilterPanelController::OnCostToggleClicked() {
    if (costButtons->isOpen) return;
    elementButtons->Reset();
    tribeButtons->Reset();
    OpenCostPanel();
    ApplyFilter();
}

void FilterPanelController::OnElementClicked(int index) {
    // The toggle comes before the element is read: a second click on the chosen element yields
    // `None`, which closes the tribe row. The tribe is cleared on every click, since it was picked
    // under the previous element.
    elementButtons->ToggleChoice(index);
    tribeButtons->ClearChoice();
    const Element element = IndexToElement(elementButtons->chosen);
    if (element == Element::None || (element == Element::Fire && tribeButtons->isOpen))
        CloseTribePanel();
    else
        OpenTribePanel();
    ApplyFilter();
}

void FilterPanelController::ApplyFilter() {
    const auto filter = CurrentFilter();
    OnFilterChanged(filter);
    Log::Info("[FilterPanel] Element={0}, Tribe={1}, Cost={2}, ShowAll={3}", EnumName(filter.element),
              EnumName(filter.tribe), filter.cost, filter.showAllCards);
}

} // namespace tessivar
