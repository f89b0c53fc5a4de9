/*
 * Keeps two hit point values: currentHp is the real one, while displayedHp is the one on screen
 * and may lag behind during a count. The setters clamp the real value and go through
 * UpdateHpDisplay, which ends in ShowHp, where number, fill and colour change together. Tweens
 * that may be replaced are kept in members, so that a new state can kill the old motion before it
 * sets its own values.
 */
#include "battle/views/status/PlayerPortraitView.h"

#include "battle/views/status/Emphasis.h"
#include "content/audio/AudioManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

// The alpha goes to the item's opacity, which can be animated without painting the picture again.
void Paint(const Panel& image, Color color) {
    image.SetColor(color.WithAlpha(1));
    image.SetAlpha(color.a);
}

} // namespace

void PlayerPortraitView::Awake() {
    SetPortrait({});
    // The flash colour is painted just once, here; Flash afterwards moves only the opacity.
    Paint(flashOverlay, FromQt(flashColor).WithAlpha(0));
    SetStartingHp(maxHp);
}

void PlayerPortraitView::SetPortrait(std::string_view portrait) {
    portraitImage.SetSprite(portrait.empty() ? FromQt(defaultPortrait) : portrait);
}

void PlayerPortraitView::SetStartingHp(int hp) {
    SetMaxHp(hp);
    SetHpImmediate(hp);
}

void PlayerPortraitView::SetHp(int hp, bool animate) {
    // The new value is stored before the effect plays, because the effect tests it for the
    // critical range. A fall from 7 to 5 of 20 gives 0.25 and already plays the low sound.
    const int previous = std::exchange(currentHp, std::clamp(hp, 0, maxHp));
    if (currentHp < previous) PlayDamageEffect(previous - currentHp);
    UpdateHpDisplay(animate);
}

void PlayerPortraitView::SetHpImmediate(int hp) {
    currentHp = std::clamp(hp, 0, maxHp);
    UpdateHpDisplay(false);
}

void PlayerPortraitView::SetMaxHp(int max) {
    // At least 1, because ShareOfMax divides by it.
    maxHp = std::max(max, 1);
    SetHpImmediate(currentHp);
}

void PlayerPortraitView::UpdateHpDisplay(bool animate) {
    hpTween.Kill();
    if (!animate || !animateHpChange) return ShowHp(currentHp);
    // The count sets out from the number on screen. If a fall from 20 to 15 is cut off at 17 by a
    // hit down to 12, it runs on from 17 to 12.
    hpTween = Count(*this, displayedHp, currentHp, hpChangeDuration, [this](int hp) { ShowHp(hp); });
}

void PlayerPortraitView::ShowHp(int hp) {
    displayedHp = hp;
    hpText.SetText(std::to_string(hp));
    hpFill.SetFill(ShareOfMax(hp));
    UpdateHpColor();
}

void PlayerPortraitView::UpdateHpColor() {
    const float share = ShareOfMax(displayedHp);
    // The critical range lies inside the low one, so it is tested first. Of 20, 11 is normal, 10
    // is low and 5 is critical.
    const Color color = share <= criticalHpThreshold ? FromQt(hpCriticalColor)
                        : share <= lowHpThreshold    ? FromQt(hpLowColor)
                                                     : FromQt(hpNormalColor);
    hpText.SetColor(color);
    hpFill.SetColor(color);
}

void PlayerPortraitView::PlayDamageEffect(int damage) {
    Tremble(shakeTarget, shakeStrength, shakeDuration, shakeVibrato, shakeRandomness);
    if (useFlashEffect) Flash();
    if (usePunchScale) PunchScale(shakeTarget, punchStrength, punchDuration, 10);
    AudioManager::Instance().PlaySFXClip(FromQt(damageSound));
    if (ShareOfMax(currentHp) <= criticalHpThreshold) {
        AudioManager::Instance().PlaySFXClip(FromQt(lowHpSound));
        PunchScale(hpText, 0.2f, 0.3f, 5);
    }
    Log::Info("[PlayerPortraitView] Damage effect played: damage={0}, hp={1}/{2}", damage, currentHp, maxHp);
}

void PlayerPortraitView::Flash() {
    flashTween.Kill();
    flashOverlay.SetAlpha(0);
    // Each flash is one way up and one way back, so 2 flashes make 4 loops of 0.075 s. The even
    // number leaves the overlay transparent again.
    flashTween = Tween(flashOverlay.Alpha(), FromQt(flashColor).a, flashDuration / 2)
                     .SetLoops(2 * flashCount, LoopType::Yoyo);
}

void PlayerPortraitView::PlayHealEffect(int amount) {
    PunchScale(shakeTarget, 0.08f, 0.3f, 5);
    Log::Info("[PlayerPortraitView] Heal effect played: amount={0}", amount);
}

void PlayerPortraitView::SetMyTurn(bool myTurn) {
    isMyTurn = myTurn;
    UpdateTurnIndicator();
}

void PlayerPortraitView::UpdateTurnIndicator() {
    turnGlowTween.Kill();
    turnIndicator.SetActive(true);
    // Painting also resets the opacity at which a killed pulse stopped. By default the glow then
    // swings between 0.8 and 0.4 on the player's turn and stays at 0.3 on the enemy's.
    for (const auto& image : {turnGlowImage, borderImage})
        Paint(image, isMyTurn ? FromQt(myTurnGlowColor) : FromQt(enemyTurnGlowColor));
    if (isMyTurn && usePulseAnimation)
        turnGlowTween = PulseAlpha(turnGlowImage, pulseMinAlpha, pulseDuration);
}

void PlayerPortraitView::SetTargetable(bool targetable) {
    targetableTween.Kill();
    targetableGlow.SetActive(targetable);
    if (!targetable) return;
    // Restores the full glow, which an earlier pulse may have left partly faded.
    Paint(targetableGlow, FromQt(targetableColor));
    targetableTween = PulseAlpha(targetableGlow, 0.3f, 0.5f);
}

} // namespace tessivar
