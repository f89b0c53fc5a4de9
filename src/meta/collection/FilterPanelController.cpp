#include "meta/collection/FilterPanelController.h"

#include "meta/collection/FilterRow.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

constexpr std::array FilterElements{Element::Fire, Element::Water, Element::Nature, Element::Light,
                                    Element::Dark};
constexpr std::array FilterTribes{Tribe::Human, Tribe::Machine, Tribe::Beast, Tribe::Dragon, Tribe::Demon};

template <class Trait, std::size_t Count>
Trait TraitAt(const std::array<Trait, Count>& traits, int index) {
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
    elementToggleButton.OnClick(*this, [this] { SwitchTo(*elementButtons); });
    costToggleButton.OnClick(*this, [this] { SwitchTo(*costButtons); });
    elementButtons->OnButtonClicked.Subscribe(*this, &FilterPanelController::OnElementClicked);
    for (auto* row : {tribeButtons.Get(), costButtons.Get()}) {
        row->OnButtonClicked.Subscribe(*this, [this, row](int index) {
            row->ToggleChoice(index);
            ApplyFilter();
        });
    }
}

std::array<FilterRow*, 3> FilterPanelController::Rows() const {
    return {elementButtons.Get(), tribeButtons.Get(), costButtons.Get()};
}

FilterState FilterPanelController::CurrentFilter() const {
    return {IndexToElement(elementButtons->chosen), IndexToTribe(tribeButtons->chosen), costButtons->chosen,
            showAllCards};
}

void FilterPanelController::ResetFilterState() {
    showAllCards = false;
    costButtons->ClearChoice();
    costButtons->HideImmediate();
    SwitchTo(*costButtons);
}

void FilterPanelController::ResetFilter() {
    for (auto* row : Rows())
        row->ClearChoice();
    CloseAllPanels();
    ApplyFilter();
}

void FilterPanelController::SetShowAllCards(bool showAll) {
    if (std::exchange(showAllCards, showAll) != showAll) ApplyFilter();
}

void FilterPanelController::CloseAllPanels() {
    for (auto* row : Rows())
        row->Close();
}

void FilterPanelController::SwitchTo(FilterRow& row) {
    if (row.isOpen) return;
    const bool toCosts = &row == costButtons.Get();
    for (auto* other : Rows()) {
        if ((other == costButtons.Get()) == toCosts) continue;
        other->HideImmediate();
        other->ClearChoice();
    }
    row.Open();
    ApplyFilter();
}

void FilterPanelController::OnElementClicked(int index) {
    elementButtons->ToggleChoice(index);
    tribeButtons->ClearChoice();
    const Element element = IndexToElement(elementButtons->chosen);
    if (element == Element::None || (element == Element::Fire && tribeButtons->isOpen))
        tribeButtons->Close();
    else
        tribeButtons->Open();
    ApplyFilter();
}

void FilterPanelController::ApplyFilter() {
    const auto filter = CurrentFilter();
    OnFilterChanged(filter);
    Log::Info("[FilterPanel] Element={0}, Tribe={1}, Cost={2}, ShowAll={3}", EnumName(filter.element),
              EnumName(filter.tribe), filter.cost, filter.showAllCards);
}

} // namespace tessivar
