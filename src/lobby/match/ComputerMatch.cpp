/*
 * Builds the settings of a match against the computer in one of three ways, then writes them to
 * the global match context. Building changes nothing outside the returned value, so WriteContext
 * must be called for the match to take effect.
 */
#include "lobby/match/ComputerMatch.h"

#include "backend/player/UserDataManager.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/SpeedModeConfig.h"
#include "lobby/match/ChallengePanelController.h"
#include "net/MatchContext.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr const char* DeckElements[] = {"Fire", "Dark", "Water", "Nature", "Light"};

} // namespace

ComputerMatch ComputerMatch::Challenge(std::string element, int difficulty) {
    // Fills the first three members in the order they are declared, so reordering them in the
    // struct would break this; the rest keep their defaults.
    return {std::move(element), ChallengePanelController::GetSkillLevel(difficulty), difficulty};
}

ComputerMatch ComputerMatch::Tutorial(std::string element, int difficulty) {
    auto match = Challenge(std::move(element), difficulty);
    match.isTutorial = true;
    return match;
}

ComputerMatch ComputerMatch::Fallback(int rating, const AIDeckPoolSO* pool, float defaultSkill) {
    ComputerMatch match{.playerRating = rating};
    // Below the silver floor the pool is not consulted. A missing pool is treated alike, so even a
    // high rating then meets a random element with a skill between 0.3 and 0.5.
    if (rating < EloRatingSystem::SilverFloor || !pool) {
        match.element = Random::Shared().Pick(DeckElements);
        match.skill = Random::Shared().Range(0.3f, 0.5f);
        Log::Info("[Lobby] Fallback AI (Bronze): element={0} skill={1:F2}", match.element, match.skill);
    } else if (const auto* deck = pool->GetDeckForRating(rating)) {
        match.element = deck->element;
        match.deckId = deck->deckId;
        match.strategy = deck->strategyType;
        match.skill = AIDeckPoolSO::GetSkillLevelForRating(rating);
        Log::Info("[Lobby] Fallback AI: rating={0} → deck={1} [{2}] strategy={3} skill={4:F2}", rating,
                  match.deckId, match.element, match.strategy, match.skill);
    } else {
        // The pool had no deck for this rating. The deck id stays empty, so the opponent is
        // labelled by its element.
        match.element = Random::Shared().Pick(DeckElements);
        match.skill = defaultSkill;
        Log::Warning("[Lobby] AIDeckPool selection failed, using random element");
    }
    return match;
}

void ComputerMatch::WriteContext() const {
    const auto* profile = UserDataManager::CurrentProfile();
    // Without a profile the name is empty and the icon 0. Speed mode is kept out of tutorials even
    // when it is enabled.
    MatchContext::SetSinglePlayerContext(
        profile ? profile->displayName : "", profile ? profile->profileIconId : 0, 0, element, skill, false,
        difficulty, deckId, strategy, playerRating, !isTutorial && SpeedModeConfig::IsEnabled());
    // Written for every match, so that an ordinary one clears the flag a tutorial left behind.
    MatchContext::IsTutorial() = isTutorial;
}

} // namespace tessivar
