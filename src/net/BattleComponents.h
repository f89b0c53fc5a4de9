#pragma once

#include "net/state/BattleSettings.h"

namespace tessivar {

class ActionQueueManager;
class ActionStreamPlayer;
class BattleNetGameManager;
class ClientGameState;
class LocalPlayerState;
class Scene;

// Everything a battle needs apart from its screen. The scene owns them.
struct BattleComponents {
    BattleNetGameManager& manager;
    LocalPlayerState& localPlayer;
    ActionQueueManager& actionQueue;
    ActionStreamPlayer& streamPlayer;
    ClientGameState& mirror;
};

// The settings the game is played with: the shipped decks and one-minute turns.
BattleSettings ShippedBattleSettings();

// The battle begins in the first frame in which a session runs, so the views may be added after this call.
// The `log` setting applies to all the components.
BattleComponents AddBattleComponents(Scene& scene, const BattleSettings& settings = ShippedBattleSettings());

} // namespace tessivar
