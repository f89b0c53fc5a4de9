#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/cards/CardId.h"

namespace tessivar {

struct AIDeckPoolSO;
struct StarterDeckConfigSO;

enum class AttackMode : std::uint8_t {
    Auto,  // whole rows fight at once
    Manual // the players order each attack
};

// What becomes of a card that an effect creates while the hand is full.
enum class HandOverflowRule : std::uint8_t { Destroy, Discard };

// The rules and pace of a battle. Set them before the manager spawns.
struct BattleSettings {
    int startingHandFirst = 6;
    int startingHandSecond = 5;
    int turnStartDrawCount = 1;
    bool reshuffleDiscardWhenEmpty = true;
    HandOverflowRule generatedCardOverflowRule = HandOverflowRule::Destroy;
    bool giveCoinToSecondPlayer = false;
    CardId secondPlayerCoinCardId = CardId::None;

    // The two lists are the last resort, for when no other source has a deck.
    std::vector<CardId> startingDeck;
    std::vector<CardId> opponentStartingDeck;
    int maxDeckSize = 30;
    bool buildDefaultDeckIfEmpty = true;
    bool mirrorDeckToOpponent = true;
    bool aiUsesPlayerDeck = true;
    const StarterDeckConfigSO* starterDeckConfig = nullptr;
    const AIDeckPoolSO* aiDeckPool = nullptr;

    AttackMode attackMode = AttackMode::Manual;
    int attacksPerUnitPerTurn = 1;
    bool allowDirectBaseAttack = false;

    int startingBaseHP = 24;
    int tutorialBaseHP = 12;
    int startingEnergy = 1;
    int energyPerTurn = 1;
    int maxEnergy = 10;

    float setupDuration = 1.f;
    float mulliganTimeLimit = 60.f;
    float turnDurationSeconds = 15.f;
    float resolveDelaySeconds = 1.f;

    bool enableAI = true;
    float aiThinkDelayMin = 0.5f;
    float aiThinkDelayMax = 1.5f;
    float aiActionDelay = 0.3f;

    bool autoReturnToLobby = true;
    float returnToLobbyDelaySeconds = 3.f;
    int lobbySceneBuildIndex = 1;

    bool log = true;

    int AttacksPerUnitPerTurn() const { return std::max(1, attacksPerUnitPerTurn); }
    int StartingEnergy() const { return std::max(0, startingEnergy); }
    int EnergyPerTurn() const { return std::max(0, energyPerTurn); }
    int MaxEnergy() const { return std::max(1, maxEnergy); }
};

} // namespace tessivar
