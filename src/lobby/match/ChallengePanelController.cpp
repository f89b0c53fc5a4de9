/*
 * Offers one element's three difficulties and passes the choice on as an event, without starting a
 * match itself. Setup has to run before a button is used, since it stores the element that each
 * click reports. The clear marks and the gold shown both come from the same mask, and the static
 * functions give other code the skill, gold and key that belong to a difficulty.
 */
#include "lobby/match/ChallengePanelController.h"

#include <bitset>

#include "content/text/Loc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace tessivar {

// Whatever is neither easy nor hard counts as normal, so 0 or 7 gives 0.7 as 2 does, whereas the
// reward functions give 0 for them.
float ChallengePanelController::GetSkillLevel(int difficulty) {
    return difficulty == DIFFICULTY_EASY   ? SKILL_EASY
           : difficulty == DIFFICULTY_HARD ? SKILL_HARD
                                           : SKILL_NORMAL;
}

int ChallengePanelController::GetFirstClearReward(int difficulty) {
    switch (difficulty) {
    case DIFFICULTY_EASY: return FIRST_CLEAR_EASY;
    case DIFFICULTY_NORMAL: return FIRST_CLEAR_NORMAL;
    case DIFFICULTY_HARD: return FIRST_CLEAR_HARD;
    default: return 0;
    }
}

int ChallengePanelController::GetRepeatReward(int difficulty) {
    switch (difficulty) {
    case DIFFICULTY_EASY: return REPEAT_EASY;
    case DIFFICULTY_NORMAL: return REPEAT_NORMAL;
    case DIFFICULTY_HARD: return REPEAT_HARD;
    default: return 0;
    }
}

// Fire at difficulty 3 gives "Fire_3". The element's case is kept, so callers must spell it the
// same way each time.
std::string ChallengePanelController::GetClearKey(std::string_view element, int difficulty) {
    return Format("{0}_{1}", element, difficulty);
}

// The scene's binding of the four buttons.
void ChallengePanelController::Awake() {
    easyButton.OnClick(*this, &ChallengePanelController::OnClickEasy);
    normalButton.OnClick(*this, &ChallengePanelController::OnClickNormal);
    hardButton.OnClick(*this, &ChallengePanelController::OnClickHard);
    backButton.OnClick(*this, &ChallengePanelController::OnClickBack);
}

void ChallengePanelController::OnClickEasy() {
    Log::Info("[ChallengePanel] OnClickEasy: element={0}", FromQt(currentElement));
    SelectDifficulty(DIFFICULTY_EASY);
}

void ChallengePanelController::OnClickNormal() {
    Log::Info("[ChallengePanel] OnClickNormal: element={0}", FromQt(currentElement));
    SelectDifficulty(DIFFICULTY_NORMAL);
}

void ChallengePanelController::OnClickHard() {
    Log::Info("[ChallengePanel] OnClickHard: element={0}", FromQt(currentElement));
    SelectDifficulty(DIFFICULTY_HARD);
}

void ChallengePanelController::UpdateRewardText(const Label& text, bool cleared, int firstClearGold,
                                                int repeatGold) {
    // A label the scene has not bound is skipped.
    if (!text.Item()) return;
    text.SetText(Format("{0}G", cleared ? repeatGold : firstClearGold));
}

void ChallengePanelController::OnClickBack() {
    Log::Info("[ChallengePanel] OnClickBack");
    // Hidden before the event, so listeners find the panel already closed.
    SetActive(false);
    OnBack();
}

void ChallengePanelController::Setup(const std::string& element, int clearedMask) {
    SetCurrentElement(ToQt(element));
    // The translation key uses the element in lower case; without a translation, the title shows
    // the element as given.
    titleText.SetText(
        Loc::Format("lobby.challenge.title", Loc::GetOr("element." + ToLower(element), element)));
    // The highest difficulty doubles as the number of bits, and bits above those three are
    // dropped. A mask of 5 is 101 in binary: easy and hard are cleared and show 10G and 30G, while
    // normal still shows 100G. The log prints the hard bit first.
    const std::bitset<DIFFICULTY_HARD> cleared(static_cast<unsigned>(clearedMask));
    easyClearMark.SetActive(cleared[0]);
    normalClearMark.SetActive(cleared[1]);
    hardClearMark.SetActive(cleared[2]);
    UpdateRewardText(easyRewardText, cleared[0], FIRST_CLEAR_EASY, REPEAT_EASY);
    UpdateRewardText(normalRewardText, cleared[1], FIRST_CLEAR_NORMAL, REPEAT_NORMAL);
    UpdateRewardText(hardRewardText, cleared[2], FIRST_CLEAR_HARD, REPEAT_HARD);
    Log::Info("[ChallengePanel] Setup: element={0} cleared=0b{1}", element, cleared.to_string());
}

// The panel stays open; closing it is left to the listeners. The subscriber count in the log tells
// whether anyone received the choice.
void ChallengePanelController::SelectDifficulty(int difficulty) {
    const auto element = FromQt(currentElement);
    Log::Info("[ChallengePanel] SelectDifficulty: element={0} difficulty={1} subscribers={2}", element,
              difficulty, OnChallengeSelected.SubscriberCount());
    OnChallengeSelected(element, difficulty);
}

} // namespace tessivar
