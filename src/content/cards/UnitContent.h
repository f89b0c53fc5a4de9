#pragma once

#include "content/cards/UnitDef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

struct UnitDefSO;

// Lookups in the current runtime's unit database, which is loaded at the first one. They take constant
// time and never fail: an unknown unit type answers a fallback. What they lend out stays valid until
// the database is installed or reloaded again.
struct UnitContent {
    static constexpr std::string_view ResourcesPath = "Databases/UnitDatabase";
    static constexpr int UnknownUnitCost = 999;

    // Null for an unknown unit type.
    static const UnitDef* TryGetDef(int unitType);
    // A copy, to change and hand to UpdateDef.
    static std::optional<UnitDef> GetDef(int unitType);

    static bool Has(int unitType);
    static bool IsValid(int unitType) { return Has(unitType); }
    static int RegisteredUnitCount();

    static int GetCost(int unitType);
    static int GetMaxHp(int unitType); // 1 when unknown
    static int GetAtk(int unitType);
    static PatternId GetAttackPattern(int unitType);
    static Tribe GetTribe(int unitType);
    static Element GetElement(int unitType);
    static bool IsTribe(int unitType, Tribe tribe) { return GetTribe(unitType) == tribe; }
    static bool IsElement(int unitType, Element element) { return GetElement(unitType) == element; }

    static bool HasCharge(int unitType);
    static bool HasTaunt(int unitType);
    static bool HasStealth(int unitType);
    static bool HasOverflow(int unitType);

    static EffectSpan GetEffects(int unitType);
    static TriggeredEffects GetEffectsByTrigger(int unitType, EffectTrigger trigger);
    static TriggeredEffects GetPlayEffects(int unitType);
    static TriggeredEffects GetTestamentEffects(int unitType);
    static bool HasTrigger(int unitType, EffectTrigger trigger);
    static bool HasPlay(int unitType);
    static bool HasTestament(int unitType);

    static const std::string& GetSprite(int unitType);
    static float GetSpriteCellSize(int unitType);
    static const std::string& GetAnimatorOverride(int unitType);
    static const std::string& GetAbilityFXClip(int unitType);
    static const std::string& GetSummonSound(int unitType);
    static const std::string& GetAttackSound(int unitType);
    static const std::string& GetHitSound(int unitType);
    static const std::string& GetDeathSound(int unitType);
    static bool HasCustomSound(int unitType, UnitSoundType kind);

    // The balance patch's hook: replaces or adds a definition, unchecked, until the next reload.
    static void UpdateDef(int unitType, UnitDef def);

    // Uses these units in place of the shipped ones. Install units before the cards that summon them.
    static void Install(std::vector<UnitDefSO> units);
    // Drops every patch by reading the installed units, or else the asset, again.
    static void ForceReload();
    // Forgets the database, installed or loaded; the next lookup loads the asset.
    static void ResetStatics();

    static void DebugPrintStatus();
};

} // namespace tessivar
