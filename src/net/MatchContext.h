#pragma once

#include <string>

#include "content/decks/AIProfile.h"

namespace tessivar {

// The set-up of the coming match. The screen that launches a match fills it in and the battle reads it; it is
// kept by the runtime, so it survives the change of scene. Each accessor answers a reference, so single
// values can be written too. A setter leaves alone what its kind of match never reads.
class MatchContext {
public:
    // An empty name stands for the default one. A campaign stage's base hit points of 0 or less keep the
    // usual starting value.
    static void SetMultiplayerContext(std::string myName, int myIconId, std::string oppName, int oppIconId,
                                      bool isSpeedMode);
    static void SetSinglePlayerContext(std::string myName, int myIconId, int aiIconId,
                                       std::string aiDeckElement, float aiSkillLevel, bool isTutorial,
                                       int aiDifficulty, std::string aiDeckId, AIStrategyType aiStrategy,
                                       int playerRating, bool isSpeedMode);
    static void SetCampaignContext(std::string myName, int myIconId, std::string stageId,
                                   std::string aiDisplayName, float aiSkillLevel, AIStrategyType aiStrategy,
                                   bool noMisplay, bool noEarlyEnd, int aiIconId, int playerBaseHp,
                                   int aiBaseHp, bool isSpeedMode);
    static void Clear() { Current() = {}; }

    static std::string& MyDisplayName() { return Current().myDisplayName; }
    static int& MyProfileIconId() { return Current().myProfileIconId; }
    static std::string& OpponentDisplayName() { return Current().opponentDisplayName; }
    static int& OpponentProfileIconId() { return Current().opponentProfileIconId; }

    static bool& IsSinglePlayer() { return Current().isSinglePlayer; }
    static bool IsPvp() { return !IsSinglePlayer(); }
    static bool& IsTutorial() { return Current().isTutorial; }
    static bool& IsSpeedMode() { return Current().isSpeedMode; }

    static int& AiIconId() { return Current().aiIconId; }
    static std::string& AiDeckElement() { return Current().aiDeckElement; }
    static float& AiSkillLevel() { return Current().aiSkillLevel; }
    static int& AiDifficulty() { return Current().aiDifficulty; }
    static std::string& AiDeckId() { return Current().aiDeckId; }
    static AIStrategyType& AiStrategy() { return Current().aiStrategy; }
    static int& PlayerRating() { return Current().playerRating; }

    static bool& IsCampaignStage() { return Current().isCampaignStage; }
    static std::string& CampaignStageId() { return Current().campaignStageId; }
    // 0 or less means the normal value.
    static int& PlayerBaseHp() { return Current().playerBaseHp; }
    static int& AiBaseHp() { return Current().aiBaseHp; }
    static bool& AiNoMisplay() { return Current().aiNoMisplay; }
    static bool& AiNoEarlyEnd() { return Current().aiNoEarlyEnd; }

private:
    struct Values {
        std::string myDisplayName = "Player";
        int myProfileIconId = 0;
        std::string opponentDisplayName = "Opponent";
        int opponentProfileIconId = 0;
        bool isSinglePlayer = false;
        bool isTutorial = false;
        int aiIconId = 0;
        std::string aiDeckElement;
        float aiSkillLevel = 1.f;
        int aiDifficulty = 0;
        std::string aiDeckId;
        AIStrategyType aiStrategy = AIStrategyType::Basic;
        int playerRating = 0;
        bool isCampaignStage = false;
        std::string campaignStageId;
        int playerBaseHp = 0;
        int aiBaseHp = 0;
        bool aiNoMisplay = false;
        bool aiNoEarlyEnd = false;
        bool isSpeedMode = false;
    };

    static Values& Current();
    static Values& Begin(std::string myName, int myIconId, bool isSpeedMode);
    static void SetComputerOpponent(std::string name, int iconId, float skillLevel, AIStrategyType strategy);
};

} // namespace tessivar
