/*
 * Builds the display texts for a card's element, tribe, rarity and effects from localized strings
 * and the card's data. `CardEffectText` words exactly the entries that `CardEffectsOf` picks, so
 * the list and the text agree.
 */
#include "meta/collection/TraitTexts.h"

#include <QString>
#include <QStringList>

#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"

namespace tessivar {
namespace {

std::string GetElementString(const CardDef& card) {
    return card.element == Element::None ? Loc::Get("element.none") : GetElementName(card.element);
}

std::string GetTribeString(const CardDef& card) {
    // Empty for a card that summons nothing, which makes `TypeLineOf` leave out the slash.
    return card.IsSummonCard() ? GetTribeName(card.tribe) : "";
}

} // namespace

std::vector<CardEffectEntry> CardEffectsOf(const CardDef& card) {
    std::vector<CardEffectEntry> done;
    // Only a summon card has a unit to ask; for others an empty span lets the loop below run
    // unchanged.
    const EffectSpan unitEffects =
        card.IsSummonCard() ? UnitContent::GetEffects(card.SummonUnitType()) : EffectSpan();
    for (const EffectSpan effects : {EffectSpan(card.effects), unitEffects})
        for (const auto& effect : effects)
            if (effect.IsValid() && !effect.IsSummon()) done.push_back(effect);
    return done;
}

std::string CardEffectText(const CardDef& card) {
    // Each description is escaped before the lines are joined, so a character such as an ampersand
    // shows as written while the line breaks still work as markup.
    QStringList lines;
    for (const auto& effect : CardEffectsOf(card))
        lines.append(QString::fromStdString(effect.GetDescription()).toHtmlEscaped());
    return lines.join("<br>").toStdString();
}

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
