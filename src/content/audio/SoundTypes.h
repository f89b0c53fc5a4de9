/*
 * Numbers the tracks and cues that the audio code plays. The names matter as much as the values:
 * the fields of the sound library are a prefix and one of these names, such as sfxHit, so renaming
 * one makes its old field an error.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tessivar {

enum class BGMType { None = 0, MainMenu = 1, Battle = 10, BattleIntense = 11, Victory = 20, Defeat = 21 };

enum class SFXType {
    None = 0,

    CardDraw = 100,
    CardPlay = 101,
    CardDiscard = 102,
    CardSummon = 103,
    CardSpell = 104,

    Attack = 200,
    Hit = 201,
    Death = 202,
    Block = 203,

    SpellFire = 300,
    SpellWater = 301,
    SpellLight = 302,
    SpellDark = 303,
    SpellNature = 304,
    SpellHeal = 310,
    SpellBuff = 311,
    SpellDebuff = 312,

    PlayerDamage = 400,
    PlayerHeal = 401,
    PlayerLowHp = 402,

    TurnStart = 500,
    TurnEnd = 501,
    TurnWarning = 502,
    TurnTimeout = 503,

    ButtonClick = 600,
    ButtonHover = 601,
    MenuOpen = 602,
    MenuClose = 603,

    MatchSearching = 700,
    MatchFound = 701,
    MatchStart = 702,

    Mulligan = 800,
    Victory = 810,
    Defeat = 811,
    LevelUp = 820,
    // Must stay the highest value, as the name lookups take their upper limit from it.
    Reward = 821,
};

// The cue of that name, case ignored.
std::optional<SFXType> CueNamed(std::string_view name);

} // namespace tessivar
