/*
 * Shows one card at a time by filling the `face` map and moving `body`, either with its own tweens
 * or through the animator's triggers. An information display stays until it is hidden. A reveal
 * goes through Reveal, which tells its caller whether the animator has taken over; if not, the
 * caller starts the hold in `autoHide`, and the card then fades or flies away. The tweens share
 * `motion`, so the old sequence is killed before a new one takes its place. Both ways of going end
 * in HideImmediate, which puts the body back for the next showing.
 */
#include "battle/views/cards/UnitInfoCardView.h"

#include "content/audio/AudioManager.h"
#include "content/cards/CardDef.h"
#include "content/text/Loc.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "ui/cards/CardSummary.h"
#include "ui/scene/Animator.h"

namespace tessivar {
namespace {

// Stands in for the centre of `discardTargetPoint` and is, like it, a position within the view,
// where the body rests at zero.
constexpr Vec2 DefaultDiscardFlight{-300, -200};

} // namespace

void UnitInfoCardView::Show(const CardDef& cardDef) {
    SetCardInfo(cardDef);
    if (!animator) return ShowInternal(cardDef.Id(), DisplayMode::Info);
    // SetDisplay leaves the body transparent and ShowWithAnimator makes it opaque, so the two
    // cannot change places.
    SetDisplay(cardDef.Id(), DisplayMode::Info);
    ShowWithAnimator(false);
}

void UnitInfoCardView::ShowInstant(const CardDef& cardDef) {
    SetCardInfo(cardDef);
    if (!animator) return ShowInternal(cardDef.Id(), DisplayMode::Info);
    SetDisplay(cardDef.Id(), DisplayMode::Info);
    ShowWithAnimator(true);
}

void UnitInfoCardView::Show(const CardDef& cardDef, int currentHp, int maxHp, int currentAtk, int baseAtk) {
    Show(cardDef);
    // The stats come last because SetCardInfo, within Show, starts a new face and would drop them.
    SetUnitStats(currentHp, maxHp, currentAtk, baseAtk);
}

// The face starts anew without a card id, element or effect icons, so nothing of the card shown
// before stays on it. The card id of None also keeps Toggle from taking the unit for a card that
// is already open. This display fades in by tween even where there is an animator.
void UnitInfoCardView::ShowUnitOnly(std::string_view unitName, std::string_view unitSprite, int currentHp,
                                    int maxHp, int currentAtk, int baseAtk, Tribe tribe) {
    SetFace({{"name", ToQt(unitName.empty() ? Loc::Get("battle.card.unknown_unit") : unitName)},
             {"artwork", ToQt(unitSprite)},
             {"rules", ToQt(Loc::Format("battle.card.base_stats", baseAtk, maxHp))}});
    SetTribe(tribe);
    HideRarity();
    ShowInternal(CardId::None, DisplayMode::Info);
    SetUnitStats(currentHp, maxHp, currentAtk, baseAtk);
}

void UnitInfoCardView::UpdateUnitStats(int currentHp, int maxHp, int currentAtk, int baseAtk) {
    if (isShowing) SetUnitStats(currentHp, maxHp, currentAtk, baseAtk);
}

// Works on a copy of the face and sets it once, so the numbers and their colours change together.
// The colours compare the raw values, while the numbers stop at 0: -2 hit points of 5 show as 0 in
// `damagedColor`. Attack 4 on a base of 2 is buffed and 1 on 2 is damaged; hit points above the
// maximum keep the normal colour.
void UnitInfoCardView::SetUnitStats(int currentHp, int maxHp, int currentAtk, int baseAtk) {
    auto next = face;
    next["hitPoints"] = std::max(currentHp, 0);
    next["hitPointsColor"] = currentHp < maxHp ? damagedColor : normalStatColor;
    next["attack"] = std::max(currentAtk, 0);
    next["attackColor"] = currentAtk > baseAtk   ? buffedColor
                          : currentAtk < baseAtk ? damagedColor
                                                 : normalStatColor;
    SetFace(next);
}

bool UnitInfoCardView::Toggle(const CardDef& cardDef) {
    // A reveal of the same card does not count as open, so toggling then replaces it with the
    // information display.
    if (isShowing && currentMode == DisplayMode::Info && currentCardId == cardDef.Id())
        Hide();
    else
        Show(cardDef);
    // FadeOut clears `isShowing` at once, so this is false already while the card is still fading.
    return isShowing;
}

void UnitInfoCardView::ShowAsPlayedCard(const CardDef& cardDef, bool playSound) {
    // The hold counts from the start of the fade in: at the default settings the 1 second includes
    // the 0.15 seconds of fading. With an animator `autoHide` stays idle, and OnShowComplete
    // starts the hold.
    if (!Reveal(cardDef, DisplayMode::PlayedCard, playSound ? playedCardSound : QString()))
        autoHide = StartRoutine(AutoHideAfterDelay(playedCardHoldDuration));
    Log::Info("[UnitInfoCardView] ShowAsPlayedCard: {0}", cardDef.LocalizedName());
}

void UnitInfoCardView::ShowAsOverflow(const CardDef& cardDef, bool playSound) {
    // FlyToDiscard does not ask whether the card still shows. It relies on FadeOut and
    // HideImmediate stopping this timer.
    if (!Reveal(cardDef, DisplayMode::Overflow, playSound ? overflowSound : QString()))
        autoHide = StartRoutine(After(overflowHoldDuration, [this] { FlyToDiscard(); }));
    Log::Info("[UnitInfoCardView] ShowAsOverflow: {0}", cardDef.name);
}

// It goes out where it is and comes in again in the compact place, which spares the board a card crossing it.
void UnitInfoCardView::GiveWay() {
    if (!IsHoldingReveal() || hasGivenWay || !compactPlace) return;
    hasGivenWay = true;
    // For a view 400 wide and a compact place 200 wide the scale is 0.5. With `scaleFrom` at 0.9
    // the card shrinks to 0.9 as it fades out, jumps to the place while transparent, and grows
    // there from 0.45 to 0.5. `autoHide` is not touched, so the hold runs on through the move.
    const float shrunk = useScaleAnimation ? scaleFrom : 1;
    const Vec2 place = compactPlace.CenterIn(Self());
    const float scale = CompactScale();
    KillAllTweens();
    motion = Sequence(*this)
                 .Append(Tween(body.Alpha(), 0, fadeDuration).SetEase(Ease::InQuad))
                 .Join(Tween(body.Scale(), shrunk, fadeDuration).SetEase(Ease::InQuad))
                 .AppendCallback([this, place, from = shrunk * scale] {
                     body.SetPosition(place);
                     body.SetScale(from);
                 })
                 .Append(Tween(body.Alpha(), 1, fadeDuration))
                 .Join(Tween(body.Scale(), scale, fadeDuration).SetEase(Ease::OutBack));
}

// The hold of either reveal runs in `autoHide`; an information display shown meanwhile does not end it.
bool UnitInfoCardView::IsHoldingReveal() const {
    return isShowing && currentMode != DisplayMode::Info && autoHide.IsRunning();
}

float UnitInfoCardView::CompactScale() {
    const float width = Self().Size().get().x;
    // The width alone sets the scale, so the height follows in proportion. A view that has no
    // width yet gives 1 instead of a division by zero.
    return width > 0 ? compactPlace.SizeIn(Self()).x / width : 1;
}

Routine UnitInfoCardView::AutoHideAfterDelay(float delay) {
    co_await Seconds(delay);
    // Calls FadeOut and not Hide, because Hide turns a reveal away.
    if (isShowing) FadeOut();
}

void UnitInfoCardView::StopAutoHide() {
    autoHide.Stop();
}

void UnitInfoCardView::KillAllTweens() {
    motion.Kill();
}

bool UnitInfoCardView::Reveal(const CardDef& cardDef, DisplayMode mode, const QString& sound) {
    // The hold of an earlier reveal must end here, or it would take the new card away too early.
    // The callers start their own hold after this returns.
    StopAutoHide();
    KillAllTweens();
    AudioManager::Instance().PlaySFXClip(FromQt(sound));
    SetCardInfo(cardDef);
    if (!animator) {
        ShowInternal(cardDef.Id(), mode);
        return false;
    }
    SetDisplay(cardDef.Id(), mode);
    ShowWithAnimator(false);
    return true;
}

void UnitInfoCardView::ShowWithAnimator(bool instant) {
    isShowing = true;
    SetActive(true);
    body.SetAlpha(1);
    SetBlocksTouches(false);
    if (!animator) return;
    // Clears a discard or hide asked for in an earlier showing, so that it does not take this card
    // away. An instant showing clears the show trigger as well and leaves just the appearance.
    animator->ResetTrigger(ANIM_TRIGGER_DISCARD);
    animator->ResetTrigger(ANIM_TRIGGER_HIDE);
    if (instant)
        animator->ResetTrigger(ANIM_TRIGGER_SHOW);
    else
        animator->SetTrigger(ANIM_TRIGGER_SHOW);
    animator->SetTrigger(ANIM_TRIGGER_APPEAR);
}

void UnitInfoCardView::OnShowComplete() {
    Log::Info("[UnitInfoCardView] OnShowComplete - Mode: {0}", currentMode);
    if (!animator) return;
    // A burnt card burns after its hold, while a played card goes straight to its discard. An
    // information display starts nothing and waits for Hide.
    if (currentMode == DisplayMode::Overflow)
        StartRoutine(TriggerAfterDelay(ANIM_TRIGGER_BURN, overflowHoldDuration));
    else if (currentMode == DisplayMode::PlayedCard)
        StartRoutine(TriggerAfterDelay(ANIM_TRIGGER_DISCARD, playedCardHoldDuration));
}

void UnitInfoCardView::OnAppearComplete() {
    Log::Info("[UnitInfoCardView] OnAppearComplete");
    // The discard of a burnt card is timed from here and its burn from OnShowComplete, so each
    // delay counts from its own callback.
    if (animator && currentMode == DisplayMode::Overflow) StartRoutine(TriggerDiscardAfterDelay());
}

void UnitInfoCardView::OnAnimationComplete() {
    Log::Info("[UnitInfoCardView] OnAnimationComplete");
    HideImmediate();
}

void UnitInfoCardView::OnDiscardComplete() {
    Log::Info("[UnitInfoCardView] OnDiscardComplete");
    HideImmediate();
}

Routine UnitInfoCardView::TriggerAfterDelay(std::string_view trigger, float delay) {
    co_await Seconds(delay);
    // The card may have been hidden during the delay, so both conditions are asked only now.
    if (animator && isShowing) animator->SetTrigger(trigger);
}

Routine UnitInfoCardView::TriggerDiscardAfterDelay() {
    return TriggerAfterDelay(ANIM_TRIGGER_DISCARD, overflowHoldDuration);
}

// One line for each effect of the card and then of its unit, as the effects describe themselves.
void UnitInfoCardView::SetCardInfo(const CardDef& cardDef) {
    // Escaping comes before the line breaks: a "<" in the text stays a character, while the "<br>"
    // put in afterwards works as markup. The other way round the breaks would be escaped too.
    const QString rules = ToQt(cardDef.GetEffectDescription()).toHtmlEscaped().replace('\n', "<br>");
    // This replaces the whole face, so it must precede the calls below, each of which adds its
    // part to a copy of it.
    SetFace({{"cardId", cardDef.cardId}, {"cost", std::max(cardDef.cost, 0)}, {"rules", rules}});
    SetTribe(cardDef.GetTribe());
    ApplyElementBackground(cardDef.GetElement());
    ApplyEffectIcons(cardDef);
    ApplyRarity(cardDef.rarity);
}

// A card of no tribe shows no tribe panel.
void UnitInfoCardView::SetTribe(Tribe tribe) {
    auto next = face;
    next["tribe"] = ToQt(EnumName(tribe));
    next["tribeSprite"] = ToQt(GetTribeSprite(tribe));
    SetFace(next);
}

std::string UnitInfoCardView::GetTribeSprite(Tribe tribe) {
    // Depends on the tribes from Human to Demon standing in one run in the enum. Demon gives
    // "Tribes/Demon"; a value outside the run gives an empty name.
    if (tribe < Tribe::Human || tribe > Tribe::Demon) return {};
    return "Tribes/" + std::string(EnumName(tribe));
}

void UnitInfoCardView::ApplyElementBackground(Element element) {
    // Depends in the same way on Light to Nature being one run. Values outside it become None, so
    // the face is given no other name.
    const bool drawn = element >= Element::Light && element <= Element::Nature;
    auto next = face;
    next["elementBackground"] = ToQt(EnumName(drawn ? element : Element::None));
    SetFace(next);
}

void UnitInfoCardView::HideElementBackground() {
    ApplyElementBackground(Element::None);
}

void UnitInfoCardView::ApplyRarity(Rarity rarity) {
    auto next = face;
    next["rarity"] = ToQt(EnumName(rarity));
    SetFace(next);
}

void UnitInfoCardView::HideRarity() {
    auto next = face;
    next["rarity"] = QString();
    SetFace(next);
}

void UnitInfoCardView::ApplyEffectIcons(const CardDef& cardDef) {
    HideEffectIcons();
    QVariantList icons;
    // The icons are looked up by the card's id, so nothing else in `cardDef` affects them.
    for (const std::string& sprite : CardSummary::OfCard(cardDef.cardId).effectIcons)
        icons.append(ToQt(sprite));
    auto next = face;
    next["effectIcons"] = icons;
    SetFace(next);
}

void UnitInfoCardView::HideEffectIcons() {
    auto next = face;
    next["effectIcons"] = QVariantList();
    SetFace(next);
}

// Leaves the body at rest, unscaled and transparent. Whoever calls this has to bring the opacity
// up afterwards.
void UnitInfoCardView::SetDisplay(CardId card, DisplayMode mode) {
    currentCardId = card;
    currentMode = mode;
    ResetToOriginal();
    SetBurning(mode == DisplayMode::Overflow);
}

void UnitInfoCardView::ShowInternal(CardId card, DisplayMode mode) {
    isShowing = true;
    SetDisplay(card, mode);
    // An information display takes the touches as soon as it starts to fade in, and a reveal lets
    // them through.
    SetBlocksTouches(mode == DisplayMode::Info);
    SetActive(true);

    motion = Sequence(*this).Append(Tween(body.Alpha(), 1, fadeDuration));
    if (!useScaleAnimation) return;
    // Has to follow SetDisplay, which sets the scale back to 1. The growth is joined to the fade,
    // so both take `fadeDuration`.
    body.SetScale(scaleFrom);
    motion.Join(Tween(body.Scale(), 1, fadeDuration).SetEase(Ease::OutBack));
}

void UnitInfoCardView::Hide() {
    if (!isShowing) return;
    if (currentMode != DisplayMode::Info)
        return Log::Info("[UnitInfoCardView] Hide ignored - Mode: {0}", currentMode);
    FadeOut();
}

void UnitInfoCardView::FadeOut() {
    StopAutoHide();
    // Cleared before the fade starts, so UpdateUnitStats and a second Hide already do nothing. The
    // touches stay blocked until HideImmediate.
    isShowing = false;
    currentCardId = CardId::None;
    KillAllTweens();
    // A card that has given way shrinks from its compact size: at a scale of 0.5 and a `scaleFrom`
    // of 0.9 it goes to 0.45. Without this factor it would grow while fading.
    const float scale = hasGivenWay ? CompactScale() : 1;
    const auto shrink = [&] {
        return Tween(body.Scale(), scaleFrom * scale, fadeDuration).SetEase(Ease::InQuad);
    };
    // The animator's hide ends by calling back, and only then is the card hidden.
    if (animator) {
        animator->SetTrigger(ANIM_TRIGGER_HIDE);
        if (useScaleAnimation) motion = Sequence(*this).Append(shrink());
        return;
    }
    motion = Sequence(*this).Append(Tween(body.Alpha(), 0, fadeDuration).SetEase(Ease::InQuad));
    if (useScaleAnimation) motion.Join(shrink());
    motion.OnComplete(*this, [this] { HideImmediate(); });
}

void UnitInfoCardView::FlyToDiscard() {
    const Vec2 target = discardTargetPoint ? discardTargetPoint.CenterIn(Self()) : DefaultDiscardFlight;
    KillAllTweens();
    // The flight starts from where the body is, which may be the compact place. The fade takes 0.8
    // of the time, so with a flight of 0.4 seconds the card is gone after 0.32. `isShowing` stays
    // true until HideImmediate.
    motion = Sequence(*this)
                 .Append(Tween(body.Position(), target, discardFlyDuration).SetEase(Ease::InBack))
                 .Join(Tween(body.Rotation(), -45, discardFlyDuration))
                 .Join(Tween(body.Scale(), 0.3f, discardFlyDuration))
                 .Join(Tween(body.Alpha(), 0, 0.8f * discardFlyDuration));
    motion.OnComplete(*this, [this] { HideImmediate(); });
}

// Can be called in any state, since it stops the timer and the tweens itself. `currentMode` keeps
// its last value, so it tells something about the display only together with `isShowing`.
void UnitInfoCardView::HideImmediate() {
    StopAutoHide();
    isShowing = false;
    currentCardId = CardId::None;
    HideEffectIcons();
    HideElementBackground();
    ResetToOriginal();
    SetBlocksTouches(false);
    SetActive(false);
}

void UnitInfoCardView::ResetToOriginal() {
    // The tweens go first, or a running one would write over the values set below.
    KillAllTweens();
    hasGivenWay = false;
    body.SetAlpha(0);
    body.SetPosition({});
    body.SetRotation(0);
    body.SetScale(1);
}

} // namespace tessivar
