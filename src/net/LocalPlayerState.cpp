/*
 * Turns the replicated battle state into change events for the local player. Update polls the
 * manager; each poll step compares the state with the copy in `seen`, stores the new values and
 * only then tells the input state and the subscribers. Hands do not come from polling: they are
 * pushed in through UpdateHand, or queued and committed later. Requests go the other way, checked
 * against local knowledge first and then passed to the manager.
 */
#include "net/LocalPlayerState.h"

#include <utility>

#include "content/cards/CardContent.h"
#include "net/BattleNetGameManager.h"
#include "net/ports/IBattleInputState.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Clock.h"

namespace tessivar {
namespace {

// A battle manager has no name of its own; the logs name its kind.
constexpr const char* ManagerName = "BattleNetGameManager";

} // namespace

void LocalPlayerState::Awake() {
    if (!ClaimInstance(this)) log.Warning("[LocalPlayerState] Duplicate instance in scene, destroying self.");
}

bool LocalPlayerState::IsConnected() const {
    return manager && manager->IsNetSpawned();
}

// Takes over a manager and catches up with it at once. The side comes first, because energy, bases
// and the hand are all looked up by side. Passing the manager already held changes nothing and
// raises no second OnConnected.
void LocalPlayerState::SetGameManager(BattleNetGameManager* newManager) {
    if (!newManager) {
        Log::Error("[LocalPlayerState] SetGameManager called with null GM!");
        return;
    }
    if (newManager == manager) return;
    if (manager) log.Info("[LocalPlayerState] Replacing GM: {0} -> {1}", ManagerName, ManagerName);

    manager = newManager;
    DetermineSide();
    PollGameState();
    if (Hand last; IsSideConfirmed() && newManager->CopyLastHandTo(MySide(), last)) UpdateHand(last);
    log.Info("[LocalPlayerState] GM injected (side={0})", MySide());
    OnConnected();

    if (auto* input = IBattleInputState::Find()) {
        input->Initialize(newManager);
        // ConfirmSide may have passed the side on already, but that was before Initialize, so it
        // is given again here.
        if (IsSideConfirmed()) input->SetMySide(MySide());
    }
}

void LocalPlayerState::OnGameManagerDespawned() {
    if (!manager) return;
    log.Info("[LocalPlayerState] GM despawned, cleaning up...");
    // Cleared before OnDisconnected, so subscribers find IsConnected false and a repeated call
    // returns early. The values in `seen` stay readable until ResetState.
    manager = nullptr;
    if (auto* input = IBattleInputState::Find()) input->ClearAllState();
    OnDisconnected();
}

void LocalPlayerState::ConfirmSide(int side) {
    // Stores and compares in one step, so confirming the same side again is silent. A side of -1
    // while none is known counts as no change either.
    if (std::exchange(seen.mySide, side) == side) return;
    log.Info("[LocalPlayerState] Side confirmed: {0}", side);
    if (auto* input = IBattleInputState::Find()) input->SetMySide(side);
    OnSideConfirmed(side);
}

void LocalPlayerState::NotifyMatchEnded(bool didIWin) {
    // Set before the event, so a subscriber that asks IsMatchEnded already gets true.
    seen.isMatchEnded = true;
    OnMatchEnded(didIWin);
}

void LocalPlayerState::Update() {
    if (!IsConnected()) return;
    if (pollInterval > 0) {
        // Time counts only while connected, and what exceeds the interval is dropped. With an
        // interval of 0.5 and frames of 0.2, the poll comes at 0.6 and the count restarts at 0,
        // not at 0.1.
        sinceLastPoll += Time::Delta();
        if (sinceLastPoll < pollInterval) return;
        sinceLastPoll = 0;
    }
    PollGameState();
}

// A subscriber may end the session, so each step looks again whether the battle is still there.
void LocalPlayerState::PollGameState() {
    if (!IsSideConfirmed()) DetermineSide();
    if (IsConnected()) PollTurn();
    if (IsConnected() && IsSideConfirmed()) PollEnergy();
    if (IsConnected() && IsSideConfirmed()) PollBases();
}

void LocalPlayerState::DetermineSide() {
    if (IsConnected()) ConfirmSide(manager->GetLocalSide());
}

void LocalPlayerState::PollTurn() {
    const auto& state = manager->State();
    const bool isMyTurn = manager->IsLocalPlayerTurn();
    // The new turn is stored here, before the check for the match end, so a turn change found in
    // the same poll as the end is logged but not announced.
    const bool turnChanged = std::exchange(seen.isMyTurn, isMyTurn) != isMyTurn;
    if (turnChanged)
        log.Info("[LocalPlayerState] Turn: mySide={0}, active={1}, Player0={2}, Player1={3}, isMyTurn={4}",
                 MySide(), state.activePlayer, state.player[0], state.player[1], isMyTurn);

    if (state.matchEnded && !seen.isMatchEnded) {
        // By player and not by side: the seats move up when side 0 leaves.
        const bool didIWin = state.winner == manager->Runner()->LocalPlayer();
        log.Info("[LocalPlayerState] ★ MatchEnded detected: winner={0}, mySide={1}, didIWin={2}",
                 state.winner, MySide(), didIWin);
        NotifyMatchEnded(didIWin);
        // The subscribers just called may have ended the battle, so neither `state` nor the
        // manager is touched after this point.
        return;
    }

    // Reached with the end already reported or with no end at all. In the second case the flag
    // falls back to false, so a later end is reported again.
    seen.isMatchEnded = state.matchEnded;
    if (!turnChanged) return;
    if (auto* input = IBattleInputState::Find()) input->SetTurn(isMyTurn);
    OnMyTurnChanged(isMyTurn);
}

// Needs a confirmed side, since MySide() is the index; PollGameState checks that. `seen` starts at
// 0 and 0, so a first reading of 0/0 raises no event.
void LocalPlayerState::PollEnergy() {
    const int energy = manager->State().energy[MySide()];
    const int cap = manager->State().energyCap[MySide()];
    if (energy == seen.energy && cap == seen.energyCap) return;
    seen.energy = energy;
    seen.energyCap = cap;
    if (auto* input = IBattleInputState::Find()) input->SetEnergy(energy, cap);
    OnEnergyChanged(energy, cap);
}

void LocalPlayerState::PollBases() {
    const int mine = manager->State().baseHp[MySide()];
    const int theirs = manager->State().baseHp[OtherSide(MySide())];
    if (mine == seen.myBaseHp && theirs == seen.enemyBaseHp) return;
    seen.myBaseHp = mine;
    seen.enemyBaseHp = theirs;
    OnBaseHPChanged(mine, theirs);
}

void LocalPlayerState::UpdateHand(std::span<const CardId> cards) {
    CopySlots(cards, seen.hand);
    log.Info("[LocalPlayerState] Hand updated: {0} cards [{1}]", HandCount(), HandListing{seen.hand});
    // Subscribers run before the input state gets the hand. In this event GetHandSnapshot and
    // HandCount already show the new cards, while GetCard answers from the input state if there is
    // one.
    OnHandChanged();
    if (auto* input = IBattleInputState::Find()) input->SetHand(seen.hand);
}

CardId LocalPlayerState::GetCard(int index) const {
    if (const auto* input = IBattleInputState::Find()) return input->GetCard(index);
    // Without an input state, an index outside the hand gives None instead of reading past the
    // slots.
    return IsHandSlot(index) ? seen.hand[index] : CardId::None;
}

bool LocalPlayerState::CanAfford(CardId card) const {
    if (const auto* input = IBattleInputState::Find()) return input->CanAfford(card);
    const auto* def = CardContent::TryGet(card);
    // A card without a definition can't be afforded. The cost may use up all the energy: 3 energy
    // pays for a card that costs 3.
    return def && Energy() >= def->cost;
}

bool LocalPlayerState::CanPlayCard(int handIndex) const {
    const auto* input = IBattleInputState::Find();
    // With an input state its own IsMyTurn decides alone; the match end is looked at here only
    // when there is none.
    const bool mayAct = input ? input->IsMyTurn() : IsMyTurn() && !IsMatchEnded();
    const CardId card = GetCard(handIndex);
    return mayAct && card != CardId::None && CanAfford(card);
}

void LocalPlayerState::QueueHand(std::span<const CardId> cards) {
    CopySlots(cards, seen.queuedHand);
    seen.hasQueuedHand = true;
    log.Info("[LocalPlayerState] Hand QUEUED (deferApply): waiting for CommitQueuedHand()");
}

void LocalPlayerState::QueueHand(std::span<const std::uint8_t> bytes, int offset, int count) {
    // Every slot is written, so nothing of an earlier queued hand remains. With offset 2, count 3
    // and 4 bytes, slots 0 and 1 take bytes 2 and 3, and the slots after them become None.
    for (int slot = 0; slot < MaxHandSize; ++slot) {
        const auto position = static_cast<std::size_t>(offset) + slot;
        seen.queuedHand[slot] =
            slot < count && position < bytes.size() ? ToCardId(bytes[position]) : CardId::None;
    }
    seen.hasQueuedHand = true;
    log.Info("[LocalPlayerState] Hand QUEUED (deferApply byte[]): waiting for CommitQueuedHand()");
}

bool LocalPlayerState::CommitQueuedHand() {
    // The flag drops before UpdateHand runs, so a hand that a subscriber queues during the event
    // stays queued for the next commit.
    if (!std::exchange(seen.hasQueuedHand, false)) return false;
    UpdateHand(seen.queuedHand);
    log.Info("[LocalPlayerState] Queued hand committed");
    return true;
}

bool LocalPlayerState::HasManager() const {
    if (!manager) Log::Error("[LocalPlayerState] GM not injected");
    return manager != nullptr;
}

// True means that the request was handed to the manager, not that the play was accepted. The hand
// itself is left unchanged here.
bool LocalPlayerState::RequestPlayCard(int handIndex, int targetCellIndex) {
    if (!CanPlayCard(handIndex))
        return log.Refuse("[LocalPlayerState] Cannot play card at index {0}", handIndex);
    if (!HasManager()) return false;
    const CardId card = GetCard(handIndex);
    log.Info("[LocalPlayerState] RequestPlayCard: idx={0}, card={1}, target={2}", handIndex, card,
             targetCellIndex);
    manager->RequestPlayCard(card, targetCellIndex, handIndex);
    return true;
}

bool LocalPlayerState::RequestSummon(int cellIndex, int unitType) {
    // Judged by the polled values alone, not by the input state as in CanPlayCard. The cell and
    // the unit type are passed on unchecked.
    if (!IsMyTurn() || IsMatchEnded())
        return log.Refuse("[LocalPlayerState] Cannot summon: not my turn or match ended");
    if (!HasManager()) return false;
    manager->RequestSummon(cellIndex, unitType);
    return true;
}

void LocalPlayerState::RequestEndTurn() {
    if (!IsMyTurn() || IsMatchEnded())
        log.Warning("[LocalPlayerState] Cannot end turn");
    else if (HasManager())
        manager->RequestEndTurn();
}

void LocalPlayerState::ResetState() {
    // Forgets everything without raising an event or telling the input state, unlike
    // OnGameManagerDespawned. The side is back at -1, and a queued hand is lost.
    seen = {};
    manager = nullptr;
    log.Info("[LocalPlayerState] Reset");
}

std::string LocalPlayerState::ToString() const {
    return Format("[LocalPlayerState Side={0} Turn={1} Hand={2} Energy={3}/{4}]", MySide(), IsMyTurn(),
                  HandCount(), Energy(), EnergyCap());
}

void LocalPlayerState::LogCurrentState() const {
    Log::Info("{0}", *this);
    Log::Info("  IsConnected={0}, GM={1}", IsConnected(), manager ? ManagerName : "null");
    std::string ids;
    // Lists every slot as a number, empty ones included, so there can be more entries than
    // HandCount() says.
    for (const CardId card : seen.hand)
        ids += Format("{0}{1}", ids.empty() ? "" : ", ", ToInt(card));
    Log::Info("  Hand: [{0}]", ids);
}

} // namespace tessivar
