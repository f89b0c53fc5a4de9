/*
 * Carries one showing from start to end: ShowOverflow puts up the card, sound and burn effect and
 * starts a timer. The timer and the end of the discard animation both lead to ForceHide, and the
 * end of the appearance merely cues the discard.
 */
#include "battle/views/cards/OverflowCardController.h"

#include "battle/views/cards/UnitInfoCardView.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void OverflowCardController::ShowOverflow(const CardDef& cardDef) {
    if (IsPlaying()) return Log::Warning("[OverflowCard] Already playing, skipping");
    SetActive(true);
    if (cardView) cardView->Show(cardDef);
    AudioManager::Instance().PlaySFXClip(FromQt(overflowSound));
    burnEffect.SetActive(true);
    autoHide = StartRoutine(After(autoHideDelay, [this] {
        Log::Info("[OverflowCard] Auto hide triggered");
        ForceHide();
    }));
    Log::Info("[OverflowCard] ShowOverflow: {0}", cardDef.name);
}

void OverflowCardController::showCard(int cardId) {
    ShowOverflow(CardContent::Get(cardId));
}

// IsPlaying reads the timer alone, so stopping it here is what lets ShowOverflow accept the next
// card. Until then a further card is dropped, not queued.
void OverflowCardController::ForceHide() {
    autoHide.Stop();
    if (cardView) cardView->HideImmediate();
    burnEffect.SetActive(false);
    SetDiscarding(false);
    SetActive(false);
}

void OverflowCardController::OnAppearComplete() {
    Log::Info("[OverflowCard] OnAppearComplete");
    SetDiscarding(true);
}

void OverflowCardController::OnDiscardComplete() {
    Log::Info("[OverflowCard] OnDiscardComplete");
    ForceHide();
}

} // namespace tessivar
