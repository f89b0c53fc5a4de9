/*
 * Makes the display texts of a unit from its definition and the current language. The
 * classification and ability texts collect the parts that apply and join them, so a unit without
 * such traits adds no part.
 */
#include "content/cards/UnitDef.h"

#include "content/effects/PatternResolver.h"
#include "content/text/Loc.h"
#include "platform/runtime/Text.h"

namespace tessivar {

const std::string& UnitDef::LocalizedName() const {
    // The reference points into this definition and lives no longer than it does. Outside Korean,
    // a missing English name falls back to the Korean one.
    return Loc::IsKo() || nameEN.empty() ? name : nameEN;
}

std::string UnitDef::GetTribeName() const {
    return tessivar::GetTribeName(tribe);
}

std::string UnitDef::GetElementName() const {
    return tessivar::GetElementName(element);
}

std::string UnitDef::GetClassificationText() const {
    std::vector<std::string> parts;
    if (HasTribe()) parts.push_back(GetTribeName());
    if (HasElement()) parts.push_back(GetElementName());
    return Join(parts, " / ");
}

std::string UnitDef::GetAbilitiesText() const {
    std::vector<std::string> parts;
    if (hasCharge) parts.push_back(Loc::Get("keyword.rush"));
    if (hasTaunt) parts.push_back(Loc::Get("keyword.taunt"));
    if (hasStealth) parts.push_back(Loc::Get("keyword.stealth"));
    if (hasOverflow) parts.push_back(Loc::Get("keyword.overflow"));
    // Single is the default pattern, so it is not listed as an ability.
    if (attackPattern != PatternId::Single)
        parts.push_back(PatternResolver::GetPatternDisplayName(attackPattern));
    return Join(parts, ", ");
}

std::string UnitDef::GetEffectsText() const {
    return DescribeEffects(effects, [](const CardEffectEntry&) { return true; });
}

} // namespace tessivar
