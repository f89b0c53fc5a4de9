/*
 * Turns the session's callbacks and the screens' calls into calls on the parts of a BattleMatch,
 * with little logic of its own beyond side clamping, spawn and authority checks and the refilling
 * of the draw piles. OnSpawned starts the match, OnNetworkTick drives it, OnMessage feeds its
 * messenger, and OnDespawned stops it and then resets the state. The local player's requests to
 * act in the battle go out through the messenger or a part, and are dropped unless the battle is
 * spawned. The manager and its match share one state and one settings object, so a change made
 * through either is seen by both.
 */
#include "net/BattleNetGameManager.h"

#include "actionqueue/ActionQueueManager.h"
#include "content/campaign/CampaignDecks.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "content/decks/TutorialDeck.h"
#include "net/BattleMatch.h"
#include "net/MatchContext.h"
#include "net/resolution/EffectContext.h"
#include "net/state/BlockCheck.h"

#include <algorithm>
#include <cstring>

namespace tessivar {

// The match is built last, after the state, settings and rules, because its constructor binds
// references to all of them; for the same reason it is destroyed before them.
BattleNetGameManager::BattleNetGameManager(BattleSettings initialSettings)
    : settings(std::move(initialSettings)), match(std::make_unique<BattleMatch>(*this, state)) {}

// Defined here, where BattleMatch is a complete type: the header only declares it, and a
// unique_ptr needs the whole type to delete it.
BattleNetGameManager::~BattleNetGameManager() = default;

void BattleNetGameManager::Awake() {
    if (ClaimInstance(this)) EnterScene();
}

void BattleNetGameManager::OnDestroy() {
    LeaveScene();
}

bool BattleNetGameManager::LastMatchWasDisconnect() {
    return Departure::LastMatchWasDisconnect();
}

bool BattleNetGameManager::LastMatchLostConnection() {
    return Departure::LastMatchLostConnection();
}

bool BattleNetGameManager::IsSinglePlayer() const {
    return match->seating.IsSinglePlayer();
}

bool BattleNetGameManager::IsLocalPlayerTurn() const {
    // The spawn check comes first, so that a despawned battle, whose state has been reset, is
    // never the local player's turn.
    return IsSpawned() && match->seating.LocalPlayer() == state.activePlayer;
}

bool BattleNetGameManager::IsTutorialScriptActive() const {
    return match->opponent.IsTutorialScriptActive();
}

int BattleNetGameManager::GetLocalSide() const {
    return match->seating.LocalSide();
}

int BattleNetGameManager::GetSideOfPlayer(PlayerRef player) const {
    return match->seating.GetSideOfPlayer(player);
}

int BattleNetGameManager::StartingBaseHp(int side) const {
    return match->start.StartingBaseHp(side);
}

float BattleNetGameManager::TurnDurationSeconds() const {
    return match->turns.TurnDurationSeconds();
}

std::optional<float> BattleNetGameManager::TurnRemainingSeconds(const SessionRunner* runner) const {
    // The runner comes from the caller here, while the mulligan and lobby countdowns below use the
    // object's own.
    return state.turnTimer.RemainingSeconds(runner);
}

namespace {

// Writes exactly CellCount entries and leaves any beyond them as they were, so callers check the
// mask's length first.
void CopyCells(const std::bitset<CellCount>& cells, std::span<bool> outMask) {
    for (int cell = 0; cell < CellCount; ++cell)
        outMask[cell] = cells[cell];
}

} // namespace

void BattleNetGameManager::GetAttackableTargets(int attackerSide, int attackerIndex, std::span<bool> outMask,
                                                bool& canAttackBase) const {
    // Cleared before the length check, so that a caller whose mask is too short gets false and not
    // whatever its variable held before.
    canAttackBase = false;
    if (outMask.size() < CellCount) return;
    const AttackTargets targets = rules.GetAttackableTargets(attackerSide, attackerIndex);
    CopyCells(targets.cells, outMask);
    canAttackBase = targets.canAttackBase;
}

void BattleNetGameManager::GetValidAttackTargets(int attackerSide, int attackerIndex,
                                                 std::span<bool> outMask) const {
    if (outMask.size() < CellCount) return;
    CopyCells(rules.GetValidAttackTargets(attackerSide, attackerIndex).cells, outMask);
}

std::optional<float> BattleNetGameManager::MulliganRemainingSeconds() const {
    return state.mulliganTimer.RemainingSeconds(Runner());
}

std::optional<float> BattleNetGameManager::ReturnToLobbyRemainingSeconds() const {
    // With the automatic return switched off there is no countdown to show, even if the timer in
    // the state is running.
    return settings.autoReturnToLobby ? state.returnLobbyTimer.RemainingSeconds(Runner()) : std::nullopt;
}

int BattleNetGameManager::GetDrawPileCount(int side) const {
    return match->piles.GetDrawPileCount(side);
}

int BattleNetGameManager::GetDiscardPileCount(int side) const {
    return match->piles.GetDiscardPileCount(side);
}

bool BattleNetGameManager::CopyLastHandTo(int side, std::span<CardId> destination) const {
    return match->handSync.CopyLastHandTo(side, destination);
}

void BattleNetGameManager::RequestMulligan(std::span<const std::uint8_t> cardIndicesToReplace) {
    if (IsSpawned()) match->messenger.Send(wire::RPC_RequestMulligan, cardIndicesToReplace);
}

void BattleNetGameManager::RequestPlayCardWithPlay(CardId card, std::uint8_t summonIndex,
                                                   std::uint8_t handIndex, std::uint8_t playTargetSide,
                                                   std::uint8_t playTargetIndex) {
    if (IsSpawned())
        match->cardPlay.RequestPlayCardWithPlay(
            {card, summonIndex, handIndex, playTargetSide, playTargetIndex});
}

void BattleNetGameManager::RequestPlayCard(CardId card, int targetIndex, std::uint8_t handIndex) {
    if (IsSpawned()) match->cardPlay.RequestPlayCard({card, targetIndex, handIndex});
}

void BattleNetGameManager::RequestAttack(int attackerIndex, int targetIndex) {
    if (IsSpawned()) match->combat.RequestAttack(attackerIndex, targetIndex);
}

void BattleNetGameManager::RequestSummon(int cellIndex, int unitType) {
    if (IsSpawned()) match->cardPlay.RequestSummon(cellIndex, unitType);
}

void BattleNetGameManager::RequestEndTurn() {
    if (IsSpawned()) match->messenger.Send(wire::RPC_EndTurn);
}

void BattleNetGameManager::RequestSurrender() {
    if (IsSpawned()) match->end.RequestSurrender();
}

void BattleNetGameManager::RequestHandSyncFromHost() {
    if (IsSpawned()) match->handSync.RequestHandSyncFromHost();
}

void BattleNetGameManager::RequestLeaveToLobby() {
    // Has no spawn check, unlike the requests above, so it reaches the departure even when the
    // battle is not spawned.
    match->departure.RequestLeaveToLobby();
}

CardId BattleNetGameManager::PopDraw(int side) {
    return match->piles.PopDraw(side);
}

// The tutorial's decks and a campaign opponent's are scripted, and are drawn in the order of their lists.
void BattleNetGameManager::ResetRuntimePilesFromDeckList(int side, int seed) {
    auto& deckLists = match->deckLists;
    auto& piles = match->piles;
    // The list is filled in and held to the limit before it is read below, because the capacity
    // and the pile are both taken from the finished list.
    deckLists.BuildDefaultDeckIfNeededForSide(side);
    deckLists.EnsureDeckWithinLimitForSide(side);
    const auto& deck = deckLists.GetDeckListForSide(side);
    // The smaller of list length and limit: 18 cards under a limit of 20 give 18. The same number
    // is passed for both piles, since every card drawn may end up discarded.
    const int count = std::min(static_cast<int>(std::ssize(deck)), deckLists.GetDeckLimitClamped());
    piles.EnsureRuntimeCapacityForSide(side, count, count);
    auto& pile = piles.draw[side];
    pile.Stack(deck);
    piles.discard[side].Clear();

    // The stacked order stands unless the last branch shuffles it. In the tutorial both sides keep
    // theirs; in a campaign only side 1 does, and only when its stage has a deck, so side 0 of a
    // campaign is shuffled like any other deck.
    if (MatchContext::IsTutorial())
        match->log.Info("[Deck] Tutorial {0}fixed draw order: {1}장 (no shuffle)", side == 0 ? "" : "AI ",
                        pile.Count());
    else if (side == 1 && MatchContext::IsCampaignStage() &&
             CampaignDecks::HasStageDeck(MatchContext::CampaignStageId()))
        match->log.Info("[Deck] Campaign AI fixed draw order: {0}장 (no shuffle)", pile.Count());
    else
        pile.Shuffle(match->dealer.MakeSeed(side, seed));
}

// Side 1 taking a list of its own ends the mirroring of side 0's.
void BattleNetGameManager::LoadTutorialDecks() {
    // Only the lists change here. The draw piles keep their cards until
    // ResetRuntimePilesFromDeckList fills them from the lists.
    auto& deckLists = match->deckLists;
    deckLists.Assign(0, TutorialDeck::GetPlayerDeckList());
    match->log.Info("[Deck Load] ✅ 튜토리얼 플레이어 덱 ({0}장)", deckLists.GetDeckCountForSide(0));
    deckLists.Assign(1, TutorialDeck::GetEnemyDeckList());
    match->log.Info("[Deck Load] ✅ 튜토리얼 AI 고정 덱 ({0}장)", deckLists.GetDeckCountForSide(1));
}

void BattleNetGameManager::InitActionQueueSystem() {
    match->resolution.InitActionQueueSystem();
}

void BattleNetGameManager::InitActionVisualizerOnly() {
    match->resolution.InitActionVisualizerOnly();
}

void BattleNetGameManager::ProcessAITurnIfNeeded() {
    // Tests the same two conditions as BattleMatch::TickTurn, which calls the opponent directly,
    // so a change to one belongs in both.
    if (settings.enableAI && match->seating.IsSinglePlayer()) match->opponent.ProcessAITurnIfNeeded();
}

bool BattleNetGameManager::TryExecuteScriptedSummon(CardId targetCardId, int targetCell) {
    return match->opponent.TryExecuteScriptedSummon(targetCardId, targetCell);
}

void BattleNetGameManager::SuppressAutoReturn() {
    // Switches the setting that the match shares and leaves the timer alone; from then on
    // ReturnToLobbyRemainingSeconds has no value, whatever the timer holds.
    settings.autoReturnToLobby = false;
    match->log.Info("[BattleNetGameManager] Auto-return suppressed by UI");
}

void BattleNetGameManager::SetCellInternal(int side, int index, BoardCell cell) {
    // The side is clamped and the index is not: a side of 3 writes to board 1, while the index
    // reaches the boards as given.
    match->boards.SetCell(ClampSide(side), index, cell);
}

void BattleNetGameManager::SetAttacksUsed(int side, int index, int value) {
    match->boards.SetAttacksUsed(ClampSide(side), index, value);
}

void BattleNetGameManager::IncrementAttacksUsed(int side, int index) {
    match->boards.IncrementAttacksUsed(ClampSide(side), index);
}

int BattleNetGameManager::GetUnitMaxHp(int unitType) {
    // An unknown type counts as 0 and is not looked up. The result is brought into a cell's range,
    // so that it can be compared with the hit points a cell stores.
    return ToCellValue(UnitContent::IsValid(unitType) ? UnitContent::GetMaxHp(unitType) : 0);
}

EffectSpan BattleNetGameManager::GetCardEffects(CardId card) {
    const CardDef* def = CardContent::TryGet(card);
    // An unknown card has a null definition and gives an empty span, so callers can loop over the
    // result without a check of their own.
    return def ? EffectSpan(def->effects) : EffectSpan();
}

void BattleNetGameManager::InvokePlayTargeting(int side, int cellIndex, CardId card, int unitType,
                                               TargetFilter filter) {
    // On a peer without authority the call ends here, before the log line. The filter crosses as
    // an int, so the receiving end has to read it as one.
    if (!HasStateAuthority()) return;
    match->log.Info("[GM] ★ InvokePlayTargeting: ({0},{1}) card={2} filter={3}", side, cellIndex, card,
                    filter);
    match->messenger.Send(wire::RPC_RequestPlayTargeting, side, cellIndex, card, unitType,
                          static_cast<int>(filter));
}

void BattleNetGameManager::RequestPlayFromUnit(int, int, int, const CardEffectEntry&) const {
    // These retired calls warn through Log itself and not through the match's switched log, so the
    // log switch in the settings does not govern them.
    Log::Warning("[GM] RequestPlayFromUnit is obsolete. Use PlayCardViaQueue instead.");
}

void BattleNetGameManager::RequestCompletePlay() const {
    Log::Warning("[GM] RequestCompletePlay is obsolete. Use PlayCardViaQueue instead.");
}

void BattleNetGameManager::RequestSkipPlay() const {
    Log::Warning("[GM] RequestSkipBPlay is obsolete.");
}

void BattleNetGameManager::BounceUnit(int side, int cellIndex) {
    // Uses the resolution's own context, where the direct effects below build one for each call.
    // Authority is checked before that context is asked for.
    if (HasStateAuthority()) match->resolution.Context().BounceUnitToHand(side, cellIndex);
}

void BattleNetGameManager::ApplyBuff(int side, int cellIndex, UnitStats buff) {
    // The context is a temporary over the match, here and in the direct effects below, so no call
    // leaves anything in it for the next.
    EffectContext(*match).ApplyBuff(side, cellIndex, buff);
}

void BattleNetGameManager::ApplyDebuff(int side, int cellIndex, UnitStats debuff) {
    EffectContext(*match).ApplyDebuff(side, cellIndex, debuff);
}

ActionQueueManager* BattleNetGameManager::ActionQueue() const {
    return match->resolution.Queue();
}

bool BattleNetGameManager::IsActionQueueProcessing() const {
    return match->resolution.IsProcessing();
}

bool BattleNetGameManager::IsActionQueueEmpty() const {
    // A missing queue counts as empty, so code on the peer without one does not wait for it to
    // drain.
    return !ActionQueue() || ActionQueue()->IsEmpty();
}

EffectQueueSystem* BattleNetGameManager::EffectQueue() const {
    return match->effects.EffectQueue();
}

void BattleNetGameManager::DebugLogEffectQueue() const {
    match->effects.DebugLogEffectQueue();
}

void BattleNetGameManager::ClearCellInternal(int side, int cellIndex) {
    // The side is mapped by hand and not by ClampSide: 0 is board 0 and everything else, -1
    // included, is board 1.
    match->boards.ClearCell(side == 0 ? 0 : 1, cellIndex);
}

int BattleNetGameManager::GetUnitHp(int side, int cellIndex) const {
    // A const method can build the context because constness stops at the unique_ptr: the match it
    // points to stays mutable.
    return EffectContext(*match).GetUnitHp(side, cellIndex);
}

int BattleNetGameManager::GetUnitAtk(int side, int cellIndex) const {
    return EffectContext(*match).GetUnitAtk(side, cellIndex);
}

int BattleNetGameManager::GetUnitType(int side, int cellIndex) const {
    return EffectContext(*match).GetUnitType(side, cellIndex);
}

void BattleNetGameManager::DealDamage(int side, int cellIndex, int damage) {
    EffectContext(*match).DealDamage(side, cellIndex, damage);
}

void BattleNetGameManager::Heal(int side, int cellIndex, int amount) {
    EffectContext(*match).Heal(side, cellIndex, amount);
}

void BattleNetGameManager::BuffAtk(int side, int cellIndex, int amount) {
    EffectContext(*match).BuffAtk(side, cellIndex, amount);
}

void BattleNetGameManager::BuffHp(int side, int cellIndex, int amount) {
    EffectContext(*match).BuffHp(side, cellIndex, amount);
}

void BattleNetGameManager::KillUnit(int side, int cellIndex) {
    EffectContext(*match).KillUnit(side, cellIndex);
}

void BattleNetGameManager::DamageBase(int side, int damage) {
    EffectContext(*match).DamageBase(side, damage);
}

void BattleNetGameManager::HealBase(int side, int amount) {
    EffectContext(*match).HealBase(side, amount);
}

void BattleNetGameManager::GainEnergy(int side, int amount) {
    EffectContext(*match).GainEnergy(side, amount);
}

void BattleNetGameManager::SpendEnergy(int side, int amount) {
    EffectContext(*match).SpendEnergy(side, amount);
}

std::span<std::byte> BattleNetGameManager::StateBlock() {
    // Hands out the live state as raw writable bytes and not as a copy, so whatever is written
    // there is at once what the parts read. This, like the memcpy in ProblemWithBlock, needs
    // BattleState to stay trivially copyable: a string or vector member would break both.
    return std::as_writable_bytes(std::span(&state, 1));
}

void BattleNetGameManager::OnSpawned() {
    // Raised before the parts start, so that anything Spawn sets off already finds the flag set.
    isNetSpawned = true;
    match->Spawn();
}

void BattleNetGameManager::OnDespawned() {
    isNetSpawned = false;
    match->Despawn();
    // Reset only after the parts have cleaned up, so that they can still read the match's last
    // values. It also keeps old boards, timers and players out of a later spawn.
    state = {};
}

void BattleNetGameManager::OnNetworkTick() {
    match->Tick();
}

void BattleNetGameManager::OnNetworkFrame() {
    // Direct cell writes such as SetCellInternal redraw nothing themselves; on the authority, this
    // check on each frame is what can bring them to the screen.
    if (HasStateAuthority()) match->screen.RedrawIfBoardsChanged(state);
}

void BattleNetGameManager::OnMessage(NetMessageReader& message, PlayerRef sender) {
    match->messenger.Dispatch(message, sender);
}

void BattleNetGameManager::OnReliableData(PlayerRef sender, std::span<const std::uint8_t> data) {
    match->handSync.OnReliableDataReceived(sender, data);
}

void BattleNetGameManager::OnPlayerJoined(PlayerRef player) {
    match->AdmitPlayer(player);
}

std::string BattleNetGameManager::ProblemWithBlock(std::span<const std::byte> block,
                                                   const SessionRunner& runner) const {
    // The block is judged in a local copy, so the live state stays untouched whatever the verdict.
    // Copying the bytes also avoids reading them through a BattleState pointer, for which they
    // might not be aligned.
    BattleState candidate;
    std::memcpy(&candidate, block.data(), sizeof candidate);
    // The namespace has to be spelled out: inside this method the bare name finds the member and
    // hides the free function that does the checking.
    return tessivar::ProblemWithBlock(candidate, runner);
}

// The master takes both peers back to the lobby once the match has ended, and to a battle only from there.
bool BattleNetGameManager::AllowsSceneLoad(int /*buildIndex*/) const {
    // While the phase is Playing and the match has not ended, a load is refused; the same phase
    // with matchEnded set allows it, and so does Loading, since only Mulligan and Playing hold the
    // scene.
    const GamePhase phase = state.currentPhase;
    return state.matchEnded || (phase != GamePhase::Mulligan && phase != GamePhase::Playing);
}

void BattleNetGameManager::OnPlayerLeft(PlayerRef player) {
    match->end.OnPlayerLeft(player);
}

void BattleNetGameManager::OnDisconnected(ShutdownReason reason) {
    // Both ways of losing the session lead to the same departure step and differ only in label and
    // reason. A player who leaves while the session lives on goes to the match's end instead.
    match->departure.OnSessionEnded("Disconnected", reason);
}

void BattleNetGameManager::OnShutdown(ShutdownReason reason) {
    match->departure.OnSessionEnded("Shutdown", reason);
}

} // namespace tessivar
