#include "lobby/match/ChallengePanelController.h"

#include <bitset>

#include "backend/player/MatchLedger.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {

float ChallengePanelController::GetSkillLevel(int difficulty) {
    return difficulty == DIFFICULTY_EASY   ? SKILL_EASY
           : difficulty == DIFFICULTY_HARD ? SKILL_HARD
                                           : SKILL_NORMAL;
}

void ChallengePanelController::Awake() {
    for (int difficulty = DIFFICULTY_EASY; const auto& button : difficultyButtons)
        button.OnClick(*this, [this, chosen = difficulty++] { SelectDifficulty(chosen); });
    backButton.OnClick(*this, [this] {
        SetActive(false);
        OnBack();
    });
}

void ChallengePanelController::Setup(const std::string& element, int clearedMask) {
    SetCurrentElement(ToQt(element));
    titleText.SetText(
        Loc::Format("lobby.challenge.title", Loc::GetOr("element." + ToLower(element), element)));
    const std::bitset<DIFFICULTY_HARD> cleared(static_cast<unsigned>(clearedMask));
    for (std::size_t i = 0; i < cleared.size(); ++i) {
        const int difficulty = static_cast<int>(i) + DIFFICULTY_EASY;
        clearMarks.at(i).SetActive(cleared[i]);
        rewardTexts.at(i).SetText(Format("{0}G", cleared[i] ? MatchLedger::GetRepeatReward(difficulty)
                                                            : MatchLedger::GetFirstClearReward(difficulty)));
    }
    Log::Info("[ChallengePanel] Setup: element={0} cleared=0b{1}", element, cleared.to_string());
}

void ChallengePanelController::SelectDifficulty(int difficulty) {
    const auto element = FromQt(currentElement);
    Log::Info("[ChallengePanel] SelectDifficulty: element={0} difficulty={1}", element, difficulty);
    OnChallengeSelected(element, difficulty);
}

} // namespace tessivar
