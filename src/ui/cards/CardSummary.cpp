#include "ui/cards/CardSummary.h"

#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/effects/PatternResolver.h"
#include "content/text/Loc.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace tessivar {
namespace {

std::string Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

std::string Bold(const std::string& text) {
    return "<b>" + Escaped(text) + "</b>";
}

void AddRule(CardSummary& card, const std::string& line) {
    if (!card.rules.empty()) card.rules += "<br>";
    card.rules += line;
}

void AddIcon(CardSummary& card, const std::string& sprite) {
    auto& icons = card.effectIcons;
    if (icons.size() < CardSummary::MaxEffectIcons && std::ranges::find(icons, sprite) == icons.end())
        icons.push_back(sprite);
}

// All that a spell does happens when it is played, so only a unit's play effects say so.
std::string RuleFor(CardEffectEntry effect, bool onUnit) {
    const std::string lead = onUnit || effect.IsTriggered() ? Bold(effect.GetTriggerText()) + ' ' : "";
    effect.trigger = EffectTrigger::OnPlay;
    return lead + Escaped(effect.GetDescription()) + '.';
}

void AddEffects(CardSummary& card, EffectSpan effects) {
    for (const auto& effect : effects) {
        if (!effect.IsValid() || effect.IsSummon()) continue;
        AddRule(card, RuleFor(effect, card.isUnit));
        if (effect.IsPlay() || effect.trigger == EffectTrigger::OnSummoned) AddIcon(card, "Effects/Play");
        if (effect.IsTestament()) AddIcon(card, "Effects/Testament");
    }
}

// The attack pattern gets a line of its own, since its bare name says little among the keywords.
void AddAbilities(CardSummary& card, UnitDef unit) {
    const PatternId pattern = std::exchange(unit.attackPattern, PatternId::Single);
    if (const auto keywords = unit.GetAbilitiesText(); !keywords.empty()) AddRule(card, Bold(keywords));
    if (pattern == PatternId::Single) return;
    AddRule(card, Bold(Loc::Get("kit.attack_pattern")) + ' ' +
                      Escaped(PatternResolver::GetPatternDisplayName(pattern)));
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

    AddAbilities(card, unit);
    AddEffects(card, cardEffects);
    AddEffects(card, unit.effects);
    if (unit.hasTaunt) AddIcon(card, "Effects/Taunt");
    if (unit.hasCharge) AddIcon(card, "Effects/Charge");
    if (unit.hasStealth) AddIcon(card, "Effects/Stealth");
    return card;
}

CardSummary SpellSummary(const CardDef& spell) {
    CardSummary card;
    card.artwork = CardContent::GetCardSprite(spell.cardId);
    card.typeName = Loc::Get("kit.spell");
    AddEffects(card, spell.effects);
    return card;
}

} // namespace

CardSummary CardSummary::OfCard(int cardId) {
    const CardDef* def = CardContent::TryGetDef(cardId);
    if (!def) return {};
    const UnitDef* unit = UnitContent::TryGetDef(def->SummonUnitType());
    CardSummary card = unit ? UnitSummary(*unit, def->effects) : SpellSummary(*def);
    card.name = def->LocalizedName();
    card.element = def->GetElement();
    card.rarity = def->rarity;
    card.cost = std::max(0, def->cost);
    return card;
}

CardSummary CardSummary::OfUnit(int unitType) {
    if (const CardDef* def = CardContent::TryGetByUnitType(unitType)) return OfCard(def->cardId);
    const UnitDef* token = UnitContent::TryGetDef(unitType);
    return token ? UnitSummary(*token, {}) : CardSummary{};
}

} // namespace tessivar
