/*
 * Fills the one record that describes the coming match. Each public setter first calls Begin,
 * which puts most values back to their defaults, and then writes what its kind of match needs. The
 * single-player and campaign setters share SetComputerOpponent for the opponent. All of them work
 * on the same record through Current(), so the order of these calls matters: anything written
 * before Begin may be lost.
 */
#include "net/MatchContext.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace tessivar {
namespace {

const char* SpeedMark(bool isSpeedMode) {
    return isSpeedMode ? " [SPEED]" : "";
}

} // namespace

MatchContext::Values& MatchContext::Current() {
    return Services::Current().State<Values>();
}

MatchContext::Values& MatchContext::Begin(std::string myName, int myIconId, bool isSpeedMode) {
    auto& values = Current();
    // The right side is built in full before it is assigned, so it can still read the old record.
    // The four values copied over survive from match to match: after a stage with 30 player hit
    // points, a multiplayer set-up still holds 30, though IsCampaignStage is false.
    values = {.myProfileIconId = myIconId,
              .aiIconId = values.aiIconId,
              .aiSkillLevel = values.aiSkillLevel,
              .playerBaseHp = values.playerBaseHp,
              .aiBaseHp = values.aiBaseHp,
              .isSpeedMode = isSpeedMode};
    // The reset has just restored the default, so an empty name gives "Player" and not the name
    // used last time.
    if (!myName.empty()) values.myDisplayName = std::move(myName);
    return values;
}

void MatchContext::SetComputerOpponent(std::string name, int iconId, float skillLevel,
                                       AIStrategyType strategy) {
    auto& values = Current();
    values.isSinglePlayer = true;
    values.opponentDisplayName = name.empty() ? "AI" : std::move(name);
    // One icon goes to both fields, so the general opponent icon and the AI icon agree.
    values.opponentProfileIconId = values.aiIconId = iconId;
    // Kept within 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
    values.aiSkillLevel = std::clamp(skillLevel, 0.f, 1.f);
    values.aiStrategy = strategy;
}

void MatchContext::SetMultiplayerContext(std::string myName, int myIconId, std::string oppName, int oppIconId,
                                         bool isSpeedMode) {
    auto& values = Begin(std::move(myName), myIconId, isSpeedMode);
    if (!oppName.empty()) values.opponentDisplayName = std::move(oppName);
    values.opponentProfileIconId = oppIconId;
    Log::Info("[MatchContext] MP: me={0}(icon:{1}), opp={2}(icon:{3}){4}", values.myDisplayName, myIconId,
              values.opponentDisplayName, oppIconId, SpeedMark(isSpeedMode));
}

void MatchContext::SetSinglePlayerContext(std::string myName, int myIconId, int aiIconId,
                                          std::string aiDeckElement, float aiSkillLevel, bool isTutorial,
                                          int aiDifficulty, std::string aiDeckId, AIStrategyType aiStrategy,
                                          int playerRating, bool isSpeedMode) {
    auto& values = Begin(std::move(myName), myIconId, isSpeedMode);
    SetComputerOpponent({}, aiIconId, aiSkillLevel, aiStrategy);
    values.isTutorial = isTutorial;
    values.aiDeckElement = std::move(aiDeckElement);
    values.aiDifficulty = aiDifficulty;
    values.aiDeckId = std::move(aiDeckId);
    values.playerRating = playerRating;
    // The strings are logged from the record because the parameters have been moved from. The
    // skill comes from there too, and so shows the clamped value.
    Log::Info(
        "[MatchContext] SP: me={0}(icon:{1}), AI(icon:{2}, deck:{3}, skill:{4:F2}, diff:{5}, deckId:{6}, "
        "strategy:{7}, rating:{8}){9}",
        values.myDisplayName, myIconId, aiIconId, values.aiDeckElement, values.aiSkillLevel, aiDifficulty,
        values.aiDeckId, aiStrategy, playerRating, SpeedMark(isSpeedMode));
}

// The stage's numbers come one by one, in the order the launch data holds them.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void MatchContext::SetCampaignContext(std::string myName, int myIconId, std::string stageId,
                                      std::string aiDisplayName, float aiSkillLevel,
                                      AIStrategyType aiStrategy, bool noMisplay, bool noEarlyEnd,
                                      int aiIconId, int playerBaseHp, int aiBaseHp, bool isSpeedMode) {
    auto& values = Begin(std::move(myName), myIconId, isSpeedMode);
    SetComputerOpponent(std::move(aiDisplayName), aiIconId, aiSkillLevel, aiStrategy);
    values.isCampaignStage = true;
    values.campaignStageId = std::move(stageId);
    // Stored as given, also when 0 or less; putting in the usual value is left to whoever reads
    // it.
    values.playerBaseHp = playerBaseHp;
    values.aiBaseHp = aiBaseHp;
    values.aiNoMisplay = noMisplay;
    values.aiNoEarlyEnd = noEarlyEnd;
    Log::Info(
        "[MatchContext] Campaign: stage={0}, AI(skill:{1:F2}, strategy:{2}, noMisplay:{3}, noEarlyEnd:{4})",
        values.campaignStageId, values.aiSkillLevel, aiStrategy, noMisplay, noEarlyEnd);
}
// NOLINTEND(bugprone-easily-swappable-parameters)

} // namespace tessivar
