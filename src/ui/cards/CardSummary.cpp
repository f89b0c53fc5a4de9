/*
 * Fills in what a card face shows from the content definitions, starting from either a card id or
 * a unit type. A card that summons a defined unit is filled in from that unit first, and the
 * card's own name, element, rarity and cost are then laid over it; a card without one is read as a
 * spell. Rules text and icons both come from the effect lists, the card's before the unit's.
 */
#include "ui/cards/CardSummary.h"

#include "content/cards/CardContent.h"
#include "content/cards/CardEffectQueries.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tessivar {
namespace {

// The description of each effect but Summon, a line each, in the order given.
std::string RulesOf(std::initializer_list<EffectSpan> lists) {
    std::vector<CardEffectEntry> effects;
    for (const EffectSpan list : lists)
        effects.insert(effects.end(), list.begin(), list.end());
    // Escaping comes before the line breaks are turned into tags; the other way round the tags
    // would be escaped too and show as letters.
    const auto text = QString::fromStdString(CardEffectQueries::DescribeAbilities(effects)).toHtmlEscaped();
    return QString(text).replace('\n', "<br>").toStdString();
}

void AddIcon(CardSummary& card, const std::string& sprite) {
    auto& icons = card.effectIcons;
    // A repeated sprite, or one past the limit, is dropped without notice, so the order of the
    // calls decides which icons a card keeps.
    if (icons.size() < CardSummary::MaxEffectIcons && std::ranges::find(icons, sprite) == icons.end())
        icons.push_back(sprite);
}

void AddEffectIcons(CardSummary& card, EffectSpan effects) {
    for (const auto& effect : effects) {
        if (!effect.IsValid() || effect.IsSummon()) continue;
        // The two tests are separate, so one effect may add both icons.
        if (effect.IsPlay() || effect.trigger == EffectTrigger::OnSummoned) AddIcon(card, "Effects/Play");
        if (effect.IsTestament()) AddIcon(card, "Effects/Testament");
    }
}

CardSummary UnitSummary(const UnitDef& unit, EffectSpan cardEffects) {
    CardSummary card;
    card.name = unit.LocalizedName();
    card.artwork = unit.sprite;
    card.typeName = unit.GetTribeName();
    card.element = unit.element;
    card.tribe = unit.tribe;
    card.isUnit = true;
    card.attack = unit.atk;
    card.hitPoints = unit.maxHp;

    card.rules = RulesOf({cardEffects, unit.effects});
    AddEffectIcons(card, cardEffects);
    AddEffectIcons(card, unit.effects);
    // Keywords come after the effects, which give two different icons at most, so at least one
    // keyword finds a place. A unit with both effect icons and all three keywords shows Play,
    // Testament and Taunt.
    if (unit.hasTaunt) AddIcon(card, "Effects/Taunt");
    if (unit.hasCharge) AddIcon(card, "Effects/Charge");
    if (unit.hasStealth) AddIcon(card, "Effects/Stealth");
    return card;
}

CardSummary SpellSummary(const CardDef& spell) {
    CardSummary card;
    card.artwork = CardContent::GetCardSprite(spell.cardId);
    card.typeName = Loc::Get("kit.spell");
    card.rules = RulesOf({spell.effects});
    AddEffectIcons(card, spell.effects);
    return card;
}

} // namespace

CardSummary CardSummary::OfCard(int cardId) {
    const CardDef* def = CardContent::TryGetDef(cardId);
    if (!def) return {};
    const UnitDef* unit = UnitContent::TryGetDef(def->SummonUnitType());
    // These fields are set after either branch: they replace the unit's name and element, and
    // supply the ones that a spell's summary leaves blank.
    CardSummary card = unit ? UnitSummary(*unit, def->effects) : SpellSummary(*def);
    card.name = def->LocalizedName();
    card.element = def->GetElement();
    card.rarity = def->rarity;
    // A cost below zero shows as 0, so -1 gives 0.
    card.cost = std::max(0, def->cost);
    return card;
}

CardSummary CardSummary::OfUnit(int unitType) {
    // The card is looked up first, so a unit that has one gets its rarity and cost as well; a
    // token leaves both empty.
    if (const CardDef* def = CardContent::TryGetByUnitType(unitType)) return OfCard(def->cardId);
    const UnitDef* token = UnitContent::TryGetDef(unitType);
    return token ? UnitSummary(*token, {}) : CardSummary{};
}

} // namespace tessivar
