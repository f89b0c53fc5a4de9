#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "net/cards/Hand.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"

namespace tessivar {

class BattleNetGameManager;

// The battle as the player at this device sees it. It polls the replicated state, and passes each change on
// to the input state and to its own subscribers.
class LocalPlayerState final : public Component, public Singleton<LocalPlayerState> {
public:
    // Seconds between two polls; at 0 every frame polls.
    float pollInterval = 0.f;
    bool logStateChanges = true;

    Event<int /*side*/> OnSideConfirmed;
    Event<> OnHandChanged;
    Event<bool /*isMyTurn*/> OnMyTurnChanged;
    Event<int /*energy*/, int /*cap*/> OnEnergyChanged;
    Event<int /*myHp*/, int /*enemyHp*/> OnBaseHPChanged;
    Event<bool /*didIWin*/> OnMatchEnded;
    Event<bool /*isBurn*/> OnDrawFxRequested;
    Event<int /*handIndex*/, CardId> OnCardPlayedFx;
    Event<> OnConnected;
    Event<> OnDisconnected;

    int MySide() const { return seen.mySide; } // -1 until it is known
    bool IsSideConfirmed() const { return MySide() >= 0; }
    bool IsMyTurn() const { return seen.isMyTurn; }
    bool IsMatchEnded() const { return seen.isMatchEnded; }
    int HandCount() const { return CountCards(seen.hand); }
    int Energy() const { return seen.energy; }
    int EnergyCap() const { return seen.energyCap; }
    int MyBaseHP() const { return seen.myBaseHp; }
    int EnemyBaseHP() const { return seen.enemyBaseHp; }
    bool IsConnected() const;
    BattleNetGameManager* GM() const { return manager; }

    // Called by the battle manager.
    void SetGameManager(BattleNetGameManager* newManager);
    void OnGameManagerDespawned();
    void ConfirmSide(int side);
    void NotifyMatchEnded(bool didIWin);

    void PollGameState();
    void UpdateHand(std::span<const CardId> cards);

    // These three answer from the input state where there is one.
    CardId GetCard(int index) const;
    bool CanAfford(CardId card) const;
    bool CanPlayCard(int handIndex) const;

    void CopyHandTo(std::span<CardId> destination) const { CopySlots(seen.hand, destination); }
    const Hand& GetHandSnapshot() const { return seen.hand; }

    // A hand that is held back until `CommitQueuedHand`. The second form takes one byte for each card.
    void QueueHand(std::span<const CardId> cards);
    void QueueHand(std::span<const std::uint8_t> bytes, int offset, int count);
    bool HasQueuedHand() const { return seen.hasQueuedHand; }
    bool CommitQueuedHand();
    void ClearQueuedHand() {
        seen.hasQueuedHand = false;
        seen.queuedHand = {};
    }

    // False when the request was not even sent.
    bool RequestPlayCard(int handIndex, int targetCellIndex);
    bool RequestSummon(int cellIndex, int unitType);
    void RequestEndTurn();
    void RequestDrawFx(bool isBurn) const { OnDrawFxRequested(isBurn); }
    void RequestCardPlayedFx(int handIndex, CardId card) const { OnCardPlayedFx(handIndex, card); }

    void ResetState();
    std::string ToString() const;
    void LogCurrentState() const;

private:
    struct Seen {
        int mySide = -1;
        bool isMyTurn = false;
        bool isMatchEnded = false;
        int energy = 0;
        int energyCap = 0;
        int myBaseHp = 0;
        int enemyBaseHp = 0;
        Hand hand{};
        Hand queuedHand{};
        bool hasQueuedHand = false;
    };

    void Awake() override;
    void Update() override;

    void DetermineSide();
    void PollTurn();
    void PollEnergy();
    void PollBases();
    bool HasManager() const;

    Seen seen;
    BattleNetGameManager* manager = nullptr;
    float sinceLastPoll = 0.f;
    SwitchedLog log{logStateChanges};
};

} // namespace tessivar
