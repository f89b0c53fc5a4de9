#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "actionqueue/stream/IClientGameState.h"
#include "content/cards/UnitStats.h"
#include "content/effects/EffectList.h"
#include "net/board/AttackRules.h"
#include "net/board/ScanOrder.h"
#include "net/cards/CardPlay.h"
#include "net/cards/Hand.h"
#include "net/cards/HandSync.h"
#include "net/flow/TurnFlow.h"
#include "net/opponent/ComputerOpponent.h"
#include "net/state/BattleEvents.h"
#include "net/state/BattleSettings.h"
#include "net/state/ReplicatedBattle.h"
#include "net/wire/StreamAssembler.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/runtime/Singleton.h"

namespace tessivar {

class ActionQueueManager;
class BattleMatch;
class EffectQueueSystem;

// A battle's network object, and the face it shows to the screens: the replicated state, the events, the
// rules' questions and the local player's requests. The peer with state authority checks every request and
// runs the rules; a request it refuses gets no answer. The work is done by the parts of `BattleMatch`.
class BattleNetGameManager final : public Component,
                                   public NetworkObject,
                                   public ReplicatedBattle,
                                   public BattleEvents,
                                   public Singleton<BattleNetGameManager> {
public:
    using AttackMode = tessivar::AttackMode;
    using BoardCell = tessivar::BoardCell;
    using CellFlags = tessivar::CellFlags;
    using GamePhase = tessivar::GamePhase;
    using HandOverflowRule = tessivar::HandOverflowRule;
    using PendingPlayRequest = CardPlay::PendingPlayRequest;

    // The battle's constants, each kept by the part that uses it.
    static constexpr int AI_SIDE = tessivar::AI_SIDE;
    static constexpr int BoardCols = tessivar::BoardCols;
    static constexpr int BoardRows = tessivar::BoardRows;
    static constexpr int CellCount = tessivar::CellCount;
    static constexpr int MaxHandSize = tessivar::MaxHandSize;
    static constexpr std::size_t MaxQueueSize = CardPlay::MaxQueueSize;
    static constexpr int TargetIndexNone = tessivar::TargetIndexNone;
    static constexpr int MaxAIActionsPerTurn = ComputerOpponent::MaxAIActionsPerTurn;
    static constexpr float HandSyncRetryInterval = HandSync::HandSyncRetryInterval;
    static constexpr int MaxHandSyncRetries = HandSync::MaxHandSyncRetries;
    static constexpr float PendingHandSyncDelay = HandSync::PendingHandSyncDelay;
    static constexpr int MaxQueueBlockBeforeForceReset = TurnFlow::MaxQueueBlockBeforeForceReset;
    static constexpr std::uint8_t ReliableMsg_HandSyncPrivate = HandSync::ReliableMsg_HandSyncPrivate;
    static constexpr std::size_t ReliableHandMsgSize = HandSync::ReliableHandMsgSize;
    static constexpr std::size_t MAX_RPC_PAYLOAD = tessivar::MAX_RPC_PAYLOAD;
    static constexpr std::size_t SNAPSHOT_SIZE = tessivar::SNAPSHOT_SIZE;
    static constexpr int GOLD_FLOOR = OpponentProfile::GOLD_FLOOR;
    static constexpr int DIAMOND_FLOOR = OpponentProfile::DIAMOND_FLOOR;
    static constexpr float PlacementNoiseMin = OpponentProfile::PlacementNoiseMin;
    static constexpr float PlacementNoiseMax = OpponentProfile::PlacementNoiseMax;
    static constexpr float CardNoiseMin = OpponentProfile::CardNoiseMin;
    static constexpr float CardNoiseMax = OpponentProfile::CardNoiseMax;
    static constexpr int PoolSizeMin = OpponentProfile::PoolSizeMin;
    static constexpr int PoolSizeMax = OpponentProfile::PoolSizeMax;

    explicit BattleNetGameManager(BattleSettings initialSettings = {});
    ~BattleNetGameManager() override;

    BattleSettings settings;

    // The last match ended because the opponent left or the session broke. Cleared when the next one spawns.
    static bool LastMatchWasDisconnect();
    // Of these, the session broke under this peer: the match has no result.
    static bool LastMatchLostConnection();

    bool IsSinglePlayer() const;
    bool IsLocalPlayerTurn() const;
    // The computer opponent is following the tutorial's script.
    bool IsTutorialScriptActive() const;
    AttackMode CurrentAttackMode() const { return settings.attackMode; }
    int AttacksPerUnitPerTurn() const { return settings.AttacksPerUnitPerTurn(); }
    bool AllowDirectBaseAttack() const { return settings.allowDirectBaseAttack; }
    int MaxEnergy() const { return settings.MaxEnergy(); }
    int EnergyPerTurn() const { return settings.EnergyPerTurn(); }
    int StartingEnergy() const { return settings.StartingEnergy(); }
    // Hands the unit's card back to its owner, as a bounce effect does.
    void BounceUnit(int side, int cellIndex);
    // 0 without a session. It stays what it was when the opponent leaves.
    int GetLocalSide() const;
    int GetSideOfPlayer(PlayerRef player) const;

    int StartingBaseHp(int side) const;
    float TurnDurationSeconds() const;
    // Nothing while the timer is stopped, as the turn timer is throughout the tutorial.
    // No value while the turn timer is not running on that runner (or without one).
    std::optional<float> TurnRemainingSeconds(const SessionRunner* runner) const;
    std::optional<float> MulliganRemainingSeconds() const;
    std::optional<float> ReturnToLobbyRemainingSeconds() const;

    // The boards read as empty while the battle is not spawned. `Rules` answers the rarer questions.
    const AttackRules& Rules() const { return rules; }
    BoardCell GetCell(int side, int index) const { return rules.GetCell(side, index); }
    bool IsOccupied(int side, int index) const { return rules.IsOccupied(side, index); }
    bool IsCellStealthed(int side, int index) const { return rules.IsCellStealthed(side, index); }
    bool IsCellTaunt(int side, int index) const { return rules.IsCellTaunt(side, index); }
    bool IsCellProtectedByTaunt(int side, int index) const {
        return rules.IsCellProtectedByTaunt(side, index);
    }
    bool CanUnitAttack(int side, int index) const { return rules.CanUnitAttack(side, index); }
    bool CanAttackEnemyBase(int side, int index) const { return rules.CanAttackEnemyBase(side, index); }
    bool CanAttackBaseFromPosition(int side, int index) const {
        return rules.CanAttackBaseFromPosition(side, index);
    }
    // Both fill one entry per cell of the enemy's board; a mask shorter than the board is left alone (and
    // gives no base attack).
    void GetAttackableTargets(int attackerSide, int attackerIndex, std::span<bool> outMask,
                              bool& canAttackBase) const;
    void GetValidAttackTargets(int attackerSide, int attackerIndex, std::span<bool> outMask) const;

    // The board row of a data index.
    static constexpr int ToRow(int index) { return tessivar::ToRow(index); }

    // Small helpers on single cells, for the authority's tools; a side above 0 is side 1. The writes change
    // the replicated block and nothing else: no event, message or redraw.
    static int ClampSide(int side) { return tessivar::ClampSide(side); }
    static bool IsOccupied(const BoardCell& cell) { return cell.IsOccupied(); }
    BoardCell GetCellInternal(int side, int index) const { return GetCell(ClampSide(side), index); }
    void SetCellInternal(int side, int index, BoardCell cell);
    // 0 outside the board.
    int GetAttacksUsed(int side, int index) const { return rules.GetAttacksUsed(ClampSide(side), index); }
    // Kept within 0-255; an index outside the board is ignored.
    void SetAttacksUsed(int side, int index, int value);
    void IncrementAttacksUsed(int side, int index);
    // Clamped to what a cell holds.
    static int GetUnitMaxHp(int unitType);
    int GetCurrentEnergy(int side) const { return State().energy[ClampSide(side)]; }
    int GetMaxEnergy(int side) const { return State().energyCap[ClampSide(side)]; }
    // Empty for an unknown card.
    static EffectSpan GetCardEffects(CardId card);

    int GetHandCount(int side) const { return State().handCount[side]; }
    // The piles are the authority's secret: on the other peer they count 0.
    int GetDrawPileCount(int side) const;
    int GetDiscardPileCount(int side) const;
    // The hand that was last sent to this peer for the side; false when there was none.
    bool CopyLastHandTo(int side, std::span<CardId> destination) const;

    // The hand slots to replace; none keeps the hand.
    void RequestMulligan(std::span<const std::uint8_t> cardIndicesToReplace);
    // Plays a card at once. `TargetIndexNone` is no summon cell, no side and no target cell; no cell on the
    // enemy's side is the enemy base.
    void RequestPlayCardWithPlay(CardId card, std::uint8_t summonIndex, std::uint8_t handIndex,
                                 std::uint8_t playTargetSide, std::uint8_t playTargetIndex);
    // Plays a card after `resolveDelaySeconds`, at a cell or at -1. It waits its turn behind a pending card.
    void RequestPlayCard(CardId card, int targetIndex, std::uint8_t handIndex);
    // A target of -1 is the enemy base.
    void RequestAttack(int attackerIndex, int targetIndex);
    // Buys a unit without a card, for debugging; single player only.
    void RequestSummon(int cellIndex, int unitType);
    void RequestEndTurn();
    void RequestSurrender();
    void RequestHandSyncFromHost();
    void RequestLeaveToLobby();
    // For a screen that leads back to the lobby itself.
    void SuppressAutoReturn();

    // Of an earlier way to aim a unit's play effect. The first, on the authority, raises
    // `OnPlayTargetingRequired` on the side's peer; the others only warn.
    void InvokePlayTargeting(int side, int cellIndex, CardId card, int unitType, TargetFilter filter);
    void RequestPlayFromUnit(int side, int cellIndex, int unitType, const CardEffectEntry& effect) const;
    void RequestCompletePlay() const;
    void RequestSkipPlay() const;

    // Stat changes straight on a cell, outside the queue and its triggers, as the effect context makes them.
    void ApplyBuff(int side, int cellIndex, UnitStats buff);
    void ApplyDebuff(int side, int cellIndex, UnitStats debuff);

    // The steps of the authority's match that its parts take through the manager.
    // Draws the last card of the side's draw pile; none when the pile is empty.
    CardId PopDraw(int side);
    // Fills the side's draw pile from its deck list, within the deck limit, and empties its discard pile. A
    // scripted deck (the tutorial's, a campaign opponent's) keeps its listed order; any other is shuffled
    // from the seed.
    void ResetRuntimePilesFromDeckList(int side, int seed);
    // In the tutorial: its two fixed decks replace the chosen ones, and the opponent plays its own.
    void LoadTutorialDecks();
    // The effect queue and its pictures, on the authority; the pictures alone on the other peer.
    void InitActionQueueSystem();
    void InitActionVisualizerOnly();
    // The computer opponent's step, each tick of a single-player match's turn on the authority.
    void ProcessAITurnIfNeeded();
    // The opponent plays the card from its hand at the cell, or at its best free cell when that one is
    // taken. False, with a log line, when the card is not in its hand, unknown, too dear or no summon, or
    // no cell is free.
    bool TryExecuteScriptedSummon(CardId targetCardId, int targetCell);

    // Null on the other peer.
    ActionQueueManager* ActionQueue() const;
    bool IsActionQueueProcessing() const;
    bool IsActionQueueEmpty() const;

    // The stand-alone effect system, which no rule of the battle feeds; null on the other peer.
    EffectQueueSystem* EffectQueue() const;
    void DebugLogEffectQueue() const;
    // Empties the cell on this peer's copy of the boards, on any peer: side 0 is board 0, any other side
    // board 1. An index off the board does nothing.
    void ClearCellInternal(int side, int cellIndex);

    // Direct effects for tools, which no rule calls: no trigger, message or stream entry follows. They change
    // an occupied cell, a base or energy on the authority only; the reads answer 0 for an empty cell.
    int GetUnitHp(int side, int cellIndex) const;
    int GetUnitAtk(int side, int cellIndex) const;
    int GetUnitType(int side, int cellIndex) const;
    void DealDamage(int side, int cellIndex, int damage);
    // Up to the unit type's maximum hit points, which also lowers a unit that stands above it.
    void Heal(int side, int cellIndex, int amount);
    void BuffAtk(int side, int cellIndex, int amount);
    void BuffHp(int side, int cellIndex, int amount);
    void KillUnit(int side, int cellIndex);
    void DamageBase(int side, int damage);
    void HealBase(int side, int amount);
    void GainEnergy(int side, int amount);
    void SpendEnergy(int side, int amount);

    // The workings, for the authority's tools and for tests.
    BattleMatch& Match() const { return *match; }

private:
    void Awake() override;
    void OnDestroy() override;

    std::span<std::byte> StateBlock() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void OnNetworkTick() override;
    void OnNetworkFrame() override;
    void OnMessage(NetMessageReader& message, PlayerRef sender) override;
    void OnReliableData(PlayerRef sender, std::span<const std::uint8_t> data) override;
    std::string ProblemWithBlock(std::span<const std::byte> block,
                                 const SessionRunner& runner) const override;
    bool AllowsSceneLoad(int buildIndex) const override;
    void OnPlayerJoined(PlayerRef player) override;
    void OnPlayerLeft(PlayerRef player) override;
    void OnDisconnected(ShutdownReason reason) override;
    void OnShutdown(ShutdownReason reason) override;

    AttackRules rules{state, settings};
    std::unique_ptr<BattleMatch> match;
};

} // namespace tessivar
