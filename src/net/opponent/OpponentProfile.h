#pragma once

#include "content/cards/CardTraits.h"
#include "content/decks/AIProfile.h"
#include "net/cards/Hand.h"
#include "platform/runtime/Log.h"

namespace tessivar {

struct BattleState;

// The side that the computer opponent plays, and the one it plays against.
inline constexpr int AI_SIDE = 1;
inline constexpr int HUMAN_SIDE = 0;

// How well, and in what style, the computer opponent plays. At skill 0 its scores are noisy, it picks among
// many candidates, wastes steps and ends turns early; at skill 1 it does none of that to speak of.
//
// Each trait is found the first time it is asked for, and then kept for the match: from the match context, a
// campaign stage's own settings, or the cards that the opponent holds at that moment.
struct OpponentProfile {
    static constexpr int GOLD_FLOOR = 800;
    static constexpr int DIAMOND_FLOOR = 1200;
    static constexpr float PlacementNoiseMin = 1.2f;
    static constexpr float PlacementNoiseMax = 4.f;
    static constexpr float CardNoiseMin = 0.3f;
    static constexpr float CardNoiseMax = 2.f;
    static constexpr int PoolSizeMin = 2;
    static constexpr int PoolSizeMax = 5;

    OpponentProfile(const Hand& hand, SwitchedLog log) : hand(&hand), log(log) {}

    // A campaign stage's settings take over from the context's skill.
    float DetectAISkillLevel();
    void ApplyCampaignAIConfig();
    // The context's, or else the one that suits the deck's element.
    AIStrategyType DetectAIStrategy();
    Element DetectAIDeckElement();
    int DetectPlayerRating();

    // The traits as they stand, found or not.
    float skill = 1.f;
    AIStrategyType strategy = AIStrategyType::Basic;
    Element deckElement = Element::None;
    int playerRating = 0;
    bool noMisplay = false;
    bool noEarlyEnd = false;

    bool isSkillDetected = false;
    bool isStrategyDetected = false;
    bool isElementDetected = false;
    bool isRatingDetected = false;

    float PlacementNoise() const;
    float CardPriorityNoise() const;
    int SelectionPoolSize() const;
    float MisplayChance() const { return noMisplay ? 0.f : (1.f - skill) * 0.4f; }
    float EarlyEndChance() const { return noEarlyEnd ? 0.f : (1.f - skill) * 0.25f; }

    // Against stronger players it minds its own base, and then looks for lethal attacks as well.
    bool IsGoldPlus() { return DetectPlayerRating() >= GOLD_FLOOR; }
    bool IsDiamondPlus() { return DetectPlayerRating() >= DIAMOND_FLOOR; }

    // It weighs trades, and tries to spend its energy to the last point.
    bool IsSharp() const { return skill >= 0.6f; }
    bool PlaysCardsBeforeAttacking(int energy);
    // The chance that a unit which may hit the enemy base does so. It reads the strategy as it stands.
    float GetFaceAttackChance(const BattleState& state);

private:
    const Hand* hand;
    SwitchedLog log;
};

// The hit points of the computer's own base, and of the player's.
int GetAIBaseHp(const BattleState& state);
int GetEnemyBaseHp(const BattleState& state);

// From -1, when only the player has units, to 1, when only the computer has.
float EvaluateBoardAdvantage(const BattleState& state);

} // namespace tessivar
