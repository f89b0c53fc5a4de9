/*
 * Settles how strongly and in what style the computer opponent plays, and turns that into noise
 * widths, pool sizes and attack odds. Each detecting method does its work once, sets a flag and
 * from then on returns the stored value. Order matters between two of them: detecting the skill
 * also reads the campaign stage, which overwrites the strategy and marks it as found. The derived
 * numbers read the skill as it stands, which is 1 until it has been detected. The helpers at the
 * end depend on the battle state alone.
 */
#include "net/opponent/OpponentProfile.h"

#include <cmath>

#include "content/campaign/CampaignConfigSO.h"
#include "content/cards/CardContent.h"
#include "net/MatchContext.h"
#include "net/ports/ICampaignStages.h"
#include "net/state/BattleState.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

using enum AIStrategyType;

// On equal counts the lower element wins.
Element MostHeldElement(const Hand& hand) {
    // Fire is also the answer when no held card has a listed element, as with an empty hand.
    Element best = Element::Fire;
    std::ptrdiff_t bestCount = 0;
    for (const Element element :
         {Element::Light, Element::Dark, Element::Water, Element::Fire, Element::Nature}) {
        const auto count = std::ranges::count(
            hand, element, [](CardId card) { return CardContent::Get(card).GetElement(); });
        // Skipping ties keeps the element listed earlier: two Dark and two Water cards give Dark.
        if (count <= bestCount) continue;
        best = element;
        bestCount = count;
    }
    return best;
}

AIStrategyType StrategyOf(Element element) {
    switch (element) {
    case Element::Light: return Buff;
    case Element::Dark: return Midrange;
    case Element::Water: return Control;
    case Element::Fire: return Aggro;
    case Element::Nature: return Ramp;
    default: return Flexible;
    }
}

// Null without the service, outside a campaign match, or for a stage that the service does not
// know.
const CampaignStage* FindCurrentStage() {
    const auto* stages = Services::Current().Find<ICampaignStages>();
    return stages && MatchContext::IsCampaignStage() ? stages->GetStageConfig(MatchContext::CampaignStageId())
                                                     : nullptr;
}

float FullSkillFaceChance(AIStrategyType strategy, float skill) {
    switch (strategy) {
    case Aggro: return 0.85f;
    case Midrange: return 0.45f;
    case Control: return 0.2f;
    case Ramp:
    case HighValue: return 0.4f;
    case Buff:
    case Combo: return 0.35f;
    case Engine: return 0.3f;
    case Flexible: return 0.55f;
    // This case alone depends on the skill, and the caller blends by skill once more: at 0.5 it
    // gives 0.7 here and 0.6 there.
    default: return 0.5f + 0.4f * skill;
    }
}

} // namespace

float OpponentProfile::DetectAISkillLevel() {
    if (isSkillDetected) return skill;
    skill = std::clamp(MatchContext::AiSkillLevel(), 0.f, 1.f);
    isSkillDetected = true;
    // The stage may replace the clamped skill of the context, so the logging and the return come
    // after it.
    ApplyCampaignAIConfig();
    log.Info("[AI] Skill level: {0:F2} (noise: placement±{1:F1}, card±{2:F1}, pool={3}, misplay={4:F0}%)",
             skill, PlacementNoise(), CardPriorityNoise(), SelectionPoolSize(), 100 * MisplayChance());
    return skill;
}

void OpponentProfile::ApplyCampaignAIConfig() {
    const CampaignStage* stage = FindCurrentStage();
    if (!stage) return;
    skill = std::clamp(stage->aiSkillLevel, 0.f, 1.f);
    strategy = stage->aiStrategy;
    // Makes DetectAIStrategy keep the stage's choice, even Basic, instead of asking the context or
    // the deck.
    isStrategyDetected = true;
    noMisplay = stage->aiNoMisplay;
    noEarlyEnd = stage->aiNoEarlyEnd;
    log.Info("[AI] Campaign config applied: stage={0} skill={1:F2} strategy={2} noMisplay={3} noEarlyEnd={4}",
             stage->stageId, skill, strategy, noMisplay, noEarlyEnd);
}

AIStrategyType OpponentProfile::DetectAIStrategy() {
    if (isStrategyDetected) return strategy;
    isStrategyDetected = true;
    // Basic in the context counts as no choice and hands the decision to the deck's element.
    if (const auto chosen = MatchContext::AiStrategy(); chosen != Basic) {
        log.Info("[AI] Strategy from MatchContext: {0}", chosen);
        return strategy = chosen;
    }
    const Element element = DetectAIDeckElement();
    strategy = StrategyOf(element);
    log.Info("[AI] Strategy from element fallback: {0} (elem={1})", strategy, element);
    return strategy;
}

Element OpponentProfile::DetectAIDeckElement() {
    if (isElementDetected) return deckElement;
    isElementDetected = true;
    const auto named = ParseEnum<Element>(MatchContext::AiDeckElement(), true).value_or(Element::None);
    // A name that does not parse has become None, so it leads to the hand scan just as None and
    // All do.
    const bool isNamed = named != Element::None && named != Element::All;
    deckElement = isNamed ? named : MostHeldElement(*hand);
    log.Info("[AI] Deck element from {0}: {1}", isNamed ? "MatchContext" : "hand scan", deckElement);
    return deckElement;
}

int OpponentProfile::DetectPlayerRating() {
    if (!isRatingDetected) playerRating = MatchContext::PlayerRating();
    isRatingDetected = true;
    return playerRating;
}

float OpponentProfile::PlacementNoise() const {
    return std::lerp(PlacementNoiseMax, PlacementNoiseMin, skill);
}

float OpponentProfile::CardPriorityNoise() const {
    return std::lerp(CardNoiseMax, CardNoiseMin, skill);
}

// An exact half rounds to the even neighbour.
int OpponentProfile::SelectionPoolSize() const {
    // Skill 0 gives 5 and skill 1 gives 2; skill 0.5 gives 3.5, which becomes 4.
    return static_cast<int>(std::lrint(PoolSizeMax - (PoolSizeMax - PoolSizeMin) * skill));
}

bool OpponentProfile::PlaysCardsBeforeAttacking(int energy) {
    const AIStrategyType strategy = DetectAIStrategy();
    return strategy == Control || strategy == Ramp || strategy == Buff || strategy == Engine ||
           (strategy == HighValue && energy >= 5);
}

float OpponentProfile::GetFaceAttackChance(const BattleState& state) {
    // Skill 0 makes this 0.5 for every style; the style's own chance is reached at skill 1.
    float chance = std::lerp(0.5f, FullSkillFaceChance(strategy, skill), skill);
    if (!IsGoldPlus()) return chance;

    // The factors for base and board multiply. An Aggro opponent at skill 1 starts at 0.85; with 8
    // hit points left it drops to 0.51, and a board advantage of -0.6 then takes it to about 0.36.
    if (const int ownHp = GetAIBaseHp(state); ownHp <= 5) {
        chance *= 0.3f;
        log.Info("[AI Gold+] HP critical ({0}) → face chance {1:F2}", ownHp, chance);
    } else if (ownHp <= 10) {
        chance *= 0.6f;
    }

    if (const float advantage = EvaluateBoardAdvantage(state); advantage < -0.3f) {
        chance *= 0.5f + 0.5f * (advantage + 1.f);
        log.Info("[AI Gold+] Board disadvantage ({0:F2}) → face chance {1:F2}", advantage, chance);
    } else if (advantage > 0.3f) {
        chance = std::min(chance * 1.2f, 0.95f);
    }
    return chance;
}

int GetAIBaseHp(const BattleState& state) {
    return state.baseHp[AI_SIDE];
}

int GetEnemyBaseHp(const BattleState& state) {
    return state.baseHp[HUMAN_SIDE];
}

// A unit counts 3 for being there, plus twice its attack and its hit points. One 2/3 unit (10)
// against two 1/1 units (12) gives -2/22, about -0.09. Two empty boards give 0 rather than a
// division by zero.
float EvaluateBoardAdvantage(const BattleState& state) {
    PerSide<float> strength;
    for (const int side : BothSides)
        for (const auto& cell : state.board[side])
            if (cell.IsOccupied()) strength[side] += static_cast<float>(3 + 2 * cell.atk + cell.hp);
    const float total = strength[AI_SIDE] + strength[HUMAN_SIDE];
    return total > 0 ? (strength[AI_SIDE] - strength[HUMAN_SIDE]) / total : 0.f;
}

} // namespace tessivar
