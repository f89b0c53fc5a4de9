#include "lobby/match/ChallengePanelController.h"

#include <algorithm>
#include <bitset>

#include "backend/player/MatchLedger.h"
#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

void UpdateRewardText(const Label& text, bool cleared, int difficulty) {
    text.SetText(Format("{0}G", cleared ? MatchLedger::GetRepeatReward(difficulty)
                                        : MatchLedger::GetFirstClearReward(difficulty)));
}

} // namespace

float ChallengePanelController::GetSkillLevel(int difficulty) {
    return difficulty == DIFFICULTY_EASY   ? SKILL_EASY
           : difficulty == DIFFICULTY_HARD ? SKILL_HARD
                                           : SKILL_NORMAL;
}

void ChallengePanelController::Awake() {
    constexpr const char* ButtonNames[] = {"Easy", "Normal", "Hard"};
    for (int difficulty = DIFFICULTY_EASY; const auto& button : difficultyButtons) {
        const char* name = ButtonNames[std::min(difficulty, DIFFICULTY_HARD) - DIFFICULTY_EASY];
        button.OnClick(*this, [this, name, chosen = difficulty++] {
            Log::Info("[ChallengePanel] OnClick{0}: element={1}", name, FromQt(currentElement));
            SelectDifficulty(chosen);
        });
    }
    backButton.OnClick(*this, &ChallengePanelController::OnClickBack);
}

void ChallengePanelController::OnClickBack() {
    Log::Info("[ChallengePanel] OnClickBack");
    SetActive(false);
    OnBack();
}

void ChallengePanelController::Setup(const std::string& element, int clearedMask) {
    SetCurrentElement(ToQt(element));
    titleText.SetText(
        Loc::Format("lobby.challenge.title", Loc::GetOr("element." + ToLower(element), element)));
    const std::bitset<DIFFICULTY_HARD> cleared(static_cast<unsigned>(clearedMask));
    for (std::size_t i = 0; i < cleared.size(); ++i) {
        clearMarks.at(i).SetActive(cleared[i]);
        UpdateRewardText(rewardTexts.at(i), cleared[i], static_cast<int>(i) + DIFFICULTY_EASY);
    }
    Log::Info("[ChallengePanel] Setup: element={0} cleared=0b{1}", element, cleared.to_string());
}

void ChallengePanelController::SelectDifficulty(int difficulty) {
    const auto element = FromQt(currentElement);
    Log::Info("[ChallengePanel] SelectDifficulty: element={0} difficulty={1} subscribers={2}", element,
              difficulty, OnChallengeSelected.SubscriberCount());
    OnChallengeSelected(element, difficulty);
}

} // namespace tessivar
