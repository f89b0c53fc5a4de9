/*
 * Turns each remaining time it receives into bars, digits, colours and a blink. Initialize picks
 * the mode for the turn, and UpdateTime then feeds either the single bar, which comes and goes by
 * a threshold, or the pair of bars in speed mode. Both ways end in UpdateBlink, which starts or
 * stops the one blink they share.
 */
#include "battle/views/status/TurnTimerView.h"

#include "battle/views/status/Emphasis.h"
#include "content/text/Loc.h"
#include "net/MatchContext.h"

namespace tessivar {
namespace {

constexpr Color White{1, 1, 1};

} // namespace

void TurnTimerView::Initialize(float turnSeconds, bool myTurn) {
    isMyTurn = myTurn;
    // At least a second, as the speed bars divide by it.
    currentTime = maxTime = std::max(turnSeconds, 1.f);
    isSpeedMode = MatchContext::IsSpeedMode();
    // Clears what the last turn left in either mode. Outside speed mode the bar then waits for an
    // UpdateTime within the threshold.
    Hide();
    if (!isSpeedMode) return;

    speedTimerContainer.SetActive(true);
    myLabel.SetText(Loc::GetOr("timer.my", "MY"));
    enemyLabel.SetText(Loc::GetOr("timer.enemy", "ENEMY"));
    myLabel.SetColor(myTurn ? White : FromQt(speedInactiveColor));
    enemyLabel.SetColor(myTurn ? FromQt(speedInactiveColor) : White);
    UpdateSpeedMode();
}

void TurnTimerView::UpdateTime(float remainingTime) {
    currentTime = std::max(remainingTime, 0.f);
    if (isSpeedMode)
        UpdateSpeedMode();
    else
        UpdateNormalMode();
}

void TurnTimerView::UpdateNormalMode() {
    if (currentTime <= 0 || currentTime > showThreshold) return HideNormalBar();
    // Only a hidden bar pops up, so the updates that follow do not restart its growth.
    if (!container.IsActiveSelf()) {
        container.SetActive(true);
        container.SetScale(0);
        appearTween = Tween(container.Scale(), 1, appearDuration).SetEase(Ease::OutBack);
    }
    // Measured against the threshold, not the whole turn: with 12 s left of the 15, the bar is 0.8
    // full.
    fillBar.SetFill(currentTime / showThreshold);
    fillBar.SetColor(GetNormalTimeColor());
    timeText.SetColor(GetNormalTimeColor());
    timeText.SetText(SecondsText());
    UpdateBlink(fillBar);
}

void TurnTimerView::UpdateSpeedMode() {
    const auto show = [this](const ProgressBar& bar, const Label& seconds, bool active, Color color) {
        // The side that is not on turn gets an empty bar and no digits.
        bar.SetFill(active ? currentTime / maxTime : 0);
        bar.SetColor(IsCritical() ? FromQt(speedCriticalColor) : color);
        seconds.SetText(active ? SecondsText() : "");
        seconds.SetColor(IsCritical() ? FromQt(speedCriticalColor) : White);
    };
    show(myFillBar, myTimeText, isMyTurn, FromQt(speedActiveColor));
    show(enemyFillBar, enemyTimeText, !isMyTurn, FromQt(speedEnemyActiveColor));
    // Only the player's own bar blinks here, since UpdateBlink does nothing but stop on the
    // enemy's turn.
    UpdateBlink(myFillBar);
}

std::string TurnTimerView::SecondsText() const {
    // Rounded up, so 4.2 s reads as 5 and 0 appears only when the time is up.
    return std::to_string(static_cast<int>(std::ceil(currentTime)));
}

Color TurnTimerView::GetNormalTimeColor() const {
    return IsCritical() ? FromQt(criticalColor) : FromQt(warningColor);
}

void TurnTimerView::SetMyTurn(bool myTurn) {
    isMyTurn = myTurn;
    if (!myTurn) StopBlinking();
}

void TurnTimerView::Hide() {
    HideNormalBar();
    speedTimerContainer.SetActive(false);
}

void TurnTimerView::HideNormalBar() {
    appearTween.Kill();
    container.SetActive(false);
    StopBlinking();
}

void TurnTimerView::UpdateBlink(const ProgressBar& bar) {
    if (!isMyTurn || !IsCritical())
        StopBlinking();
    else if (!blinkTween.IsActive())
        // A warning that time runs out: it goes on while nothing else moves.
        blinkTween = PulseAlpha(bar, 0.3f, blinkInterval).Unscaled();
}

void TurnTimerView::StopBlinking() {
    blinkTween.Kill();
    // A killed blink leaves its bar half faded, so both possible bars get their opacity back.
    fillBar.SetAlpha(1);
    myFillBar.SetAlpha(1);
}

} // namespace tessivar
