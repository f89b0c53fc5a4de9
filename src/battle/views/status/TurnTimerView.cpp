#include "battle/views/status/TurnTimerView.h"

#include "battle/views/status/Emphasis.h"
#include "content/text/Loc.h"
#include "net/MatchContext.h"

namespace tessivar {
namespace {

constexpr Color White{1, 1, 1};
constexpr Color WarningColor{1, 0.8f, 0};
constexpr Color CriticalColor{1, 0.2f, 0.2f};
constexpr Color SpeedActiveColor{0.3f, 0.85f, 1};
constexpr Color SpeedInactiveColor{0.4f, 0.4f, 0.4f};
constexpr Color SpeedCriticalColor{1, 0.25f, 0.25f};
constexpr Color SpeedEnemyActiveColor{1, 0.5f, 0.2f};

} // namespace

void TurnTimerView::Initialize(float turnSeconds, bool myTurn) {
    isMyTurn = myTurn;
    currentTime = maxTime = std::max(turnSeconds, 1.f);
    isSpeedMode = MatchContext::IsSpeedMode();
    Hide();
    if (!isSpeedMode) return;

    speedTimerContainer.SetActive(true);
    myLabel.SetText(Loc::GetOr("timer.my", "MY"));
    enemyLabel.SetText(Loc::GetOr("timer.enemy", "ENEMY"));
    myLabel.SetColor(myTurn ? White : SpeedInactiveColor);
    enemyLabel.SetColor(myTurn ? SpeedInactiveColor : White);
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
    if (!container.IsActiveSelf()) {
        container.SetActive(true);
        container.SetScale(0);
        appearTween = Tween(container.Scale(), 1, appearDuration).SetEase(Ease::OutBack);
    }
    fillBar.SetFill(currentTime / showThreshold);
    fillBar.SetColor(GetNormalTimeColor());
    timeText.SetColor(GetNormalTimeColor());
    timeText.SetText(SecondsText());
    UpdateBlink(fillBar);
}

void TurnTimerView::UpdateSpeedMode() {
    const auto show = [this](const ProgressBar& bar, const Label& seconds, bool active, Color color) {
        bar.SetFill(active ? currentTime / maxTime : 0);
        bar.SetColor(IsCritical() ? SpeedCriticalColor : color);
        seconds.SetText(active ? SecondsText() : "");
        seconds.SetColor(IsCritical() ? SpeedCriticalColor : White);
    };
    show(myFillBar, myTimeText, isMyTurn, SpeedActiveColor);
    show(enemyFillBar, enemyTimeText, !isMyTurn, SpeedEnemyActiveColor);
    UpdateBlink(myFillBar);
}

std::string TurnTimerView::SecondsText() const {
    return std::to_string(static_cast<int>(std::ceil(currentTime)));
}

Color TurnTimerView::GetNormalTimeColor() const {
    return IsCritical() ? CriticalColor : WarningColor;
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
    fillBar.SetAlpha(1);
    myFillBar.SetAlpha(1);
}

} // namespace tessivar
