/*
 * Runs the mulligan from opening the screen to showing the swapped cards. Opening it starts the
 * countdown and a wait for the hand, which a client requests repeatedly, and then one view is made
 * for each known card. Taps collect slots in `selectedSlots`, and confirming locks the choice and
 * sends them to the battle. `Complete` marks the choice as carried out and redraws the cards
 * shortly after. `isChoosing` ends with the confirmation, `done` only with the completion, and
 * between the two the hand is still followed.
 */
#include "battle/hud/flow/MulliganScreen.h"

#include "battle/hud/LocalBattle.h"
#include "battle/views/cards/BattleCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace tessivar {
namespace {

// Both the first wait for the hand and the later retry ask at this pace.
constexpr double HandRequestInterval = 0.3;
constexpr double HandWaitSeconds = 5;
constexpr double HandRetrySeconds = 3;
constexpr double TimerInterval = 0.1;
constexpr double SwapShowDelaySeconds = 0.1;

bool HasHand() {
    return LocalBattle::Input().HandCount() > 0;
}

} // namespace

void MulliganScreen::Awake() {
    mulliganConfirmButton.OnClick(*this, &MulliganScreen::OnMulliganConfirmClicked);
}

// It goes on after the own choice is carried out: the opponent's time is still running.
Routine MulliganScreen::UpdateMulliganTimer() {
    for (;;) {
        // Looked up anew in each round, because the battle can be gone after the pause.
        const auto* gm = LocalBattle::Manager();
        if (!gm) co_return;
        // Rounded up, so 4.2 seconds show as 5 and 0 appears only when no time is left. Without a
        // value the last text stays.
        if (const auto remaining = gm->MulliganRemainingSeconds())
            mulliganTimerText.SetText(std::to_string(static_cast<int>(std::ceil(*remaining))));
        co_await Seconds(TimerInterval);
    }
}

// A choice that was carried out before the screen opened shows no cards: only the wait for the opponent.
void MulliganScreen::ShowMulliganUI(bool alreadyDone) {
    SetActive(true);
    isChoosing = true;
    mulliganConfirmButton.SetInteractable(true);
    mulliganGuideText.SetText(Loc::Get("battle.mulligan.guide"));
    WhileEnabled().StartRoutine(UpdateMulliganTimer());
    if (alreadyDone) {
        Log::Info("[HUD] Mulligan already done");
        // Locks again what the lines above have just opened for a choice.
        return Complete();
    }
    WhileEnabled().StartRoutine(EnsureHandForMulligan());
}

void MulliganScreen::HideMulliganUI() {
    isChoosing = false;
    // Reset here as well, so that a retry cut short by hiding does not keep the next opening from
    // starting its own.
    isRetrying = false;
    SetActive(false);
    ClearMulliganCards();
}

// Spawns the cards as soon as there is a hand, or after the time limit without one. A client asks
// once at the start and then at each interval. Others only wait.
Routine MulliganScreen::EnsureHandForMulligan() {
    if (HasHand()) {
        Log::Info("[HUD] EnsureHand: Hand already available ({0} cards), spawning immediately",
                  LocalBattle::Input().HandCount());
    } else {
        LocalBattle::RequestHandIfClient();
        if (LocalBattle::IsClient()) Log::Info("[HUD] EnsureHand: immediate sync request sent");
        int requests = 0;
        for (double elapsed = 0; elapsed < HandWaitSeconds && !HasHand(); elapsed += Time::Delta()) {
            // Counts the intervals passed, not the frames. A long frame that takes `elapsed` from
            // 0.2 to 1.0 raises `due` from 0 to 3 and sends one request, not three.
            if (const int due = static_cast<int>(elapsed / HandRequestInterval);
                LocalBattle::IsClient() && due > requests) {
                requests = due;
                LocalBattle::RequestHandIfClient();
                Log::Info("[HUD] EnsureHand: requesting sync... elapsed={0:F1}s", elapsed);
            }
            co_await NextFrame();
        }
        if (!HasHand())
            Log::Error("[HUD] ❌ Hand still empty after {0}s timeout! Mulligan will show defaults.",
                       HandWaitSeconds);
    }
    // Also called with an empty hand, since finding no cards is what starts the retry.
    SpawnMulliganCards();
    Log::Info("[HUD] EnsureHandForMulligan complete. HandCount={0}", LocalBattle::Input().HandCount());
}

Routine MulliganScreen::RetrySpawnMulliganCards() {
    // A confirmed or completed choice ends the retry, as no cards are needed to choose from any
    // more.
    for (double waited = 0; isChoosing && !done && waited < HandRetrySeconds; waited += HandRequestInterval) {
        co_await Seconds(HandRequestInterval);
        if (HasHand()) {
            Log::Info("[HUD] ★ Retry: Hand data arrived ({0} cards), re-spawning mulligan cards",
                      LocalBattle::Input().HandCount());
            // Cleared before spawning, because `SpawnMulliganCards` starts no retry while this is
            // set.
            isRetrying = false;
            co_return SpawnMulliganCards();
        }
        LocalBattle::RequestHandIfClient();
    }
    isRetrying = false;
    if (cardViews.empty()) Log::Error("[HUD] ❌ Retry failed: still 0 mulligan cards after timeout");
}

// Builds the views anew from the hand and drops all marks. Slots without a card or with an unknown
// one get no view, so the keys of `cardViews` may have gaps.
void MulliganScreen::SpawnMulliganCards() {
    ClearMulliganCards();
    Log::Info("[HUD] SpawnMulliganCards: handCount={0}", LocalBattle::Input().HandCount());
    // Goes through every possible slot instead of the first `HandCount` ones, so a gap in the hand
    // hides no later card.
    for (int slot = 0; slot < BattleStateManager::MaxHandSize; ++slot) {
        const CardId card = LocalBattle::Input().GetCard(slot);
        if (card == CardId::None) continue;
        if (!CardContent::Has(card)) {
            Log::Error("[HUD] ❌ Mulligan: CardId={0} ({1}) NOT FOUND in CardContent!", ToInt(card), card);
            continue;
        }
        auto* view = cardViews[slot] = cardTemplate.Instantiate(mulliganCardRoot);
        view->Self().SetName(Format("mulligan.card.{0}", slot));
        view->Bind(slot, [this](int index) { OnMulliganCardClicked(index); });
        Log::Info("[HUD] Spawned mulligan card: index={0}, cardId={1}", slot, ToInt(card));
    }
    RefreshMulliganCards();
    Log::Info("[HUD] Total mulligan cards spawned: {0}", cardViews.size());
    // A retry starts only while a choice is still open, and never beside one that is running.
    if (!cardViews.empty() || !isChoosing || done || isRetrying) return;
    Log::Warning("[HUD] ⚠ 0 mulligan cards spawned, starting retry...");
    isRetrying = true;
    WhileEnabled().StartRoutine(RetrySpawnMulliganCards());
}

void MulliganScreen::ClearMulliganCards() {
    // The map is emptied before the first view is destroyed, so it never holds a destroyed one.
    for (const auto& [slot, view] : std::exchange(cardViews, {}))
        view->Destroy();
    // Marks are slot numbers and would otherwise pass to whichever card comes to lie there.
    selectedSlots.clear();
}

// Once the own choice is carried out the screen shows the swapped cards, and then no longer follows the hand.
void MulliganScreen::RefreshMulliganCardsFromHand() {
    if (!IsEnabled() || done || !HasHand()) return;
    // Four views and a hand of five are built anew, which loses the marks. With equal counts the
    // views and the marks stay, and only the faces are updated.
    if (const int count = LocalBattle::Input().HandCount(); count != std::ssize(cardViews)) {
        Log::Info("[HUD] ★ Mulligan cards refresh (count changed): {0} → {1}", cardViews.size(), count);
        SpawnMulliganCards();
    } else {
        RefreshMulliganCards();
        if (!cardViews.empty()) Log::Info("[HUD] ★ Mulligan cards refreshed in-place (handCount={0})", count);
    }
}

void MulliganScreen::RefreshMulliganCards() {
    for (const auto& [slot, view] : cardViews) {
        // A slot whose card is not known keeps the face it had.
        if (const auto* card = CardContent::TryGet(LocalBattle::Input().GetCard(slot)))
            view->SetCardForMulligan(*card, selectedSlots.contains(slot));
        view->SetInteractable(!done, true);
    }
    // After the choice is locked the guide text has to stay empty.
    if (!isChoosing) return;
    mulliganGuideText.SetText(selectedSlots.empty()
                                  ? Loc::Get("battle.mulligan.guide")
                                  : Loc::Format("battle.mulligan.selected", selectedSlots.size()));
}

void MulliganScreen::OnMulliganCardClicked(int slot) {
    // The cards stay interactable until `done`, so taps between the confirmation and the
    // completion are turned away here.
    if (!isChoosing) return;
    // `erase` returns 0 for a slot that was not marked, so one lookup both unmarks and tells which
    // case it is.
    if (selectedSlots.erase(slot) == 0) {
        selectedSlots.insert(slot);
        Log::Info("[HUD] Mulligan select: handIndex={0}", slot);
    } else {
        Log::Info("[HUD] Mulligan deselect: handIndex={0}", slot);
    }
    RefreshMulliganCards();
}

void MulliganScreen::OnMulliganConfirmClicked() {
    auto* gm = LocalBattle::Manager();
    // Returns before locking, so the player can confirm again.
    if (!gm) return;
    // The set is sorted: marking slot 3 and then slot 0 sends 0, 3. No marks send an empty list.
    const std::vector<std::uint8_t> slots(selectedSlots.begin(), selectedSlots.end());
    Log::Info("[HUD] Mulligan confirm: replacing {0} cards", slots.size());
    // Locked before the request goes out, so a second click cannot send another.
    LockChoice();
    gm->RequestMulligan(slots);
}

void MulliganScreen::Complete() {
    // Set before the delayed redraw, which reads it to make the cards untouchable. From here on
    // `RefreshMulliganCardsFromHand` does nothing.
    SetDone(true);
    LockChoice();
    selectedSlots.clear();
    WhileEnabled().StartRoutine(UpdateMulliganCardsAfterSwap());
}

// The swapped cards come with the completion, or a moment after it.
Routine MulliganScreen::UpdateMulliganCardsAfterSwap() {
    co_await Seconds(SwapShowDelaySeconds);
    // Redraws the existing views by slot, so a new card appears in the place of the one it
    // replaced, without its mark.
    RefreshMulliganCards();
}

void MulliganScreen::LockChoice() {
    isChoosing = false;
    mulliganConfirmButton.SetInteractable(false);
    mulliganGuideText.SetText("");
}

} // namespace tessivar
