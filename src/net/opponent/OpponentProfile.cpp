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
    Element best = Element::Fire;
    std::ptrdiff_t bestCount = 0;
    for (const Element element :
         {Element::Light, Element::Dark, Element::Water, Element::Fire, Element::Nature}) {
        const auto count = std::ranges::count(
            hand, element, [](CardId card) { return CardContent::Get(card).GetElement(); });
        if (count <= bestCount) continue;
        best = element;
        bestCount = count;
    }
    return best;
}

Element DetectAIDeckElement(const Hand& hand, SwitchedLog log) {
    const auto named = ParseEnum<Element>(MatchContext::AiDeckElement(), true).value_or(Element::None);
    const bool isNamed = named != Element::None && named != Element::All;
    const Element element = isNamed ? named : MostHeldElement(hand);
    log.Info("[AI] Deck element from {0}: {1}", isNamed ? "MatchContext" : "hand scan", element);
    return element;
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

AIStrategyType DetectAIStrategy(Element deckElement, SwitchedLog log) {
    if (const auto chosen = MatchContext::AiStrategy(); chosen != Basic) {
        log.Info("[AI] Strategy from MatchContext: {0}", chosen);
        return chosen;
    }
    log.Info("[AI] Strategy from element fallback: {0} (elem={1})", StrategyOf(deckElement), deckElement);
    return StrategyOf(deckElement);
}

const CampaignStage* FindCurrentStage() {
    const auto* stages = Services::Current().Find<ICampaignStages>();
    return stages && MatchContext::IsCampaignStage() ? stages->GetStageConfig(MatchContext::CampaignStageId())
                                                     : nullptr;
}

void ApplyCampaignAIConfig(OpponentProfile& profile, const CampaignStage& stage, SwitchedLog log) {
    profile.skill = stage.aiSkillLevel;
    profile.strategy = stage.aiStrategy;
    profile.noMisplay = stage.aiNoMisplay;
    profile.noEarlyEnd = stage.aiNoEarlyEnd;
    log.Info("[AI] Campaign config applied: stage={0} skill={1:F2} strategy={2} noMisplay={3} noEarlyEnd={4}",
             stage.stageId, profile.skill, profile.strategy, profile.noMisplay, profile.noEarlyEnd);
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
    default: return 0.5f + 0.4f * skill;
    }
}

} // namespace

OpponentProfile OpponentProfile::Detect(const Hand& hand, SwitchedLog log) {
    OpponentProfile profile{.skill = MatchContext::AiSkillLevel(),
                            .deckElement = DetectAIDeckElement(hand, log),
                            .playerRating = MatchContext::PlayerRating()};
    if (const auto* stage = FindCurrentStage())
        ApplyCampaignAIConfig(profile, *stage, log);
    else
        profile.strategy = DetectAIStrategy(profile.deckElement, log);
    profile.skill = std::clamp(profile.skill, 0.f, 1.f);
    log.Info("[AI] Skill level: {0:F2} (noise: placement±{1:F1}, card±{2:F1}, pool={3}, misplay={4:F0}%)",
             profile.skill, profile.PlacementNoise(), profile.CardPriorityNoise(),
             profile.SelectionPoolSize(), 100 * profile.MisplayChance());
    return profile;
}

float OpponentProfile::PlacementNoise() const {
    return std::lerp(PlacementNoiseMax, PlacementNoiseMin, skill);
}

float OpponentProfile::CardPriorityNoise() const {
    return std::lerp(CardNoiseMax, CardNoiseMin, skill);
}

// An exact half rounds to the even neighbour.
int OpponentProfile::SelectionPoolSize() const {
    return static_cast<int>(std::lrint(PoolSizeMax - (PoolSizeMax - PoolSizeMin) * skill));
}

bool OpponentProfile::PlaysCardsBeforeAttacking(int energy) const {
    return strategy == Control || strategy == Ramp || strategy == Buff || strategy == Engine ||
           (strategy == HighValue && energy >= 5);
}

float OpponentProfile::GetFaceAttackChance(const BattleState& state, SwitchedLog log) const {
    float chance = std::lerp(0.5f, FullSkillFaceChance(strategy, skill), skill);
    if (!IsGoldPlus()) return chance;

    if (const int ownHp = state.baseHp[AI_SIDE]; ownHp <= 5) {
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

float EvaluateBoardAdvantage(const BattleState& state) {
    PerSide<float> strength;
    for (const int side : BothSides)
        for (const auto& cell : state.board[side])
            if (cell.IsOccupied()) strength[side] += static_cast<float>(3 + 2 * cell.atk + cell.hp);
    const float total = strength[AI_SIDE] + strength[HUMAN_SIDE];
    return total > 0 ? (strength[AI_SIDE] - strength[HUMAN_SIDE]) / total : 0.f;
}

} // namespace tessivar
