#include "battle/hud/flow/MulliganScreen.h"

#include "battle/hud/LocalBattle.h"
#include "battle/views/cards/BattleCardView.h"
#include "battle/views/input/BattleStateManager.h"
#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace tessivar {
namespace {

constexpr double HandRequestInterval = 0.3;
constexpr double HandWaitSeconds = 5;
constexpr double HandRetrySeconds = 3;

bool HasHand() {
    return LocalBattle::Input().HandCount() > 0;
}

Routine AskForHand(double seconds) {
    for (double waited = 0; waited < seconds && !HasHand(); waited += HandRequestInterval) {
        LocalBattle::RequestHandIfClient();
        co_await Seconds(HandRequestInterval);
    }
}

} // namespace

void MulliganScreen::Awake() {
    mulliganConfirmButton.OnClick(*this, &MulliganScreen::OnMulliganConfirmClicked);
}

void MulliganScreen::UpdateMulliganTimer() {
    const auto* gm = LocalBattle::Manager();
    if (const auto remaining = gm ? gm->MulliganRemainingSeconds() : std::nullopt)
        mulliganTimerText.SetText(std::to_string(static_cast<int>(std::ceil(*remaining))));
}

void MulliganScreen::ShowMulliganUI(bool alreadyDone) {
    SetActive(true);
    isChoosing = true;
    SpawnMulliganCards();
    if (alreadyDone)
        Complete();
    else
        WhileEnabled().StartRoutine(EnsureHandForMulligan());
}

void MulliganScreen::HideMulliganUI() {
    SetActive(false);
    ClearMulliganCards();
}

// The cards appear by themselves when the hand arrives.
Routine MulliganScreen::EnsureHandForMulligan() {
    co_await AskForHand(HandWaitSeconds);
    if (!HasHand()) {
        Log::Error("[HUD] ❌ Hand still empty after {0}s timeout! Mulligan will show defaults.",
                   HandWaitSeconds);
        co_await AskForHand(HandRetrySeconds);
        if (!HasHand()) Log::Error("[HUD] ❌ Retry failed: still 0 mulligan cards after timeout");
    }
    Log::Info("[HUD] EnsureHandForMulligan complete. HandCount={0}", LocalBattle::Input().HandCount());
}

void MulliganScreen::SpawnMulliganCards() {
    ClearMulliganCards();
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
    }
    RefreshMulliganCards();
}

void MulliganScreen::ClearMulliganCards() {
    for (const auto& [slot, view] : std::exchange(cardViews, {}))
        view->Destroy();
    selectedSlots.clear();
}

void MulliganScreen::RefreshMulliganCardsFromHand() {
    if (!IsEnabled() || !HasHand()) return;
    if (LocalBattle::Input().HandCount() == std::ssize(cardViews))
        RefreshMulliganCards();
    else
        SpawnMulliganCards();
}

void MulliganScreen::RefreshMulliganCards() {
    for (const auto& [slot, view] : cardViews) {
        if (const auto* card = CardContent::TryGet(LocalBattle::Input().GetCard(slot)))
            view->SetCardForMulligan(*card, selectedSlots.contains(slot));
        view->SetInteractable(!done, true);
    }
    if (!isChoosing) return;
    mulliganGuideText.SetText(selectedSlots.empty()
                                  ? Loc::Get("battle.mulligan.guide")
                                  : Loc::Format("battle.mulligan.selected", selectedSlots.size()));
}

void MulliganScreen::OnMulliganCardClicked(int slot) {
    if (!isChoosing) return;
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
    if (!gm) return;
    const std::vector<std::uint8_t> slots(selectedSlots.begin(), selectedSlots.end());
    Log::Info("[HUD] Mulligan confirm: replacing {0} cards", slots.size());
    LockChoice();
    gm->RequestMulligan(slots);
}

void MulliganScreen::Complete() {
    SetDone(true);
    LockChoice();
    selectedSlots.clear();
    RefreshMulliganCards();
}

void MulliganScreen::LockChoice() {
    isChoosing = false;
    mulliganConfirmButton.SetInteractable(false);
    mulliganGuideText.SetText("");
}

} // namespace tessivar
