#include "meta/collection/TraitTexts.h"

#include "content/cards/CardContent.h"
#include "content/text/Loc.h"

namespace tessivar {
namespace {

std::string GetElementString(const CardDef& card) {
    return card.element == Element::None ? Loc::Get("element.none") : GetElementName(card.element);
}

std::string GetTribeString(const CardDef& card) {
    return card.IsSummonCard() ? GetTribeName(card.tribe) : "";
}

} // namespace

std::string GetRarityString(Rarity rarity) {
    switch (rarity) {
    case Rarity::Rare: return Loc::Get("rarity.rare");
    case Rarity::Epic: return Loc::Get("rarity.epic");
    case Rarity::Legendary: return Loc::Get("rarity.legendary");
    default: return Loc::Get("rarity.common");
    }
}

std::string TypeLineOf(const CardDef& card) {
    const auto tribe = GetTribeString(card);
    return tribe.empty() ? GetElementString(card) : GetElementString(card) + " / " + tribe;
}

} // namespace tessivar
