/*
 * Drives what one cell shows of its unit: numbers measured against base values, timed animations,
 * popups, effects and sounds. Setup clears the previous unit through ForceHide and fills in the
 * new one, and Show then makes it visible. Each animation starts with BeginAnimation, which stops
 * the one before, and leaves its callbacks in pending slots. Those slots are emptied by whichever
 * comes first, the animation's own timing or a moment reported by the clip. While isDying is set,
 * Show and Hide do nothing; ForceHide clears it.
 */
#include "battle/views/unit/UnitView.h"

#include "battle/views/clips/EffectClip.h"
#include "battle/views/clips/UnitClips.h"
#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/effects/Popups.h"
#include "battle/views/status/Emphasis.h"
#include "battle/views/unit/AnimationEventForwarder.h"
#include "battle/views/unit/UnitFigure.h"
#include "battle/views/world/SortingLayer.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Text.h"
#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

// The upper bound of the clamps in ApplyBuff. UpdateStats itself shows whatever it is given.
constexpr int LargestStat = 255;
constexpr Vec3 BuffPopupOffset{0, 1.2f, 0};
// A damage text starts this far above the unit's feet.
constexpr float DamagePopupHeight = 0.5f;

// With an attack clip of 1 second the blow falls at 0.4 seconds and the attack ends at 1. A state
// without a clip has length 0, so the attack lasts 0.3 seconds and the blow falls at 0.12.
constexpr float ShortestAttack = 0.3f, ShareBeforeBlow = 0.4f;
constexpr float ShortestHit = 0.2f, HitFlashCycleTime = 0.1f;
constexpr int HitFlashCount = 2;
constexpr float DeathFadeTime = 0.5f, SpawnGrowTime = 0.3f, SpawnFadeTime = 0.2f;
// An attacker stops this many world units short of its target, and passes in front of all other figures.
constexpr float StrikingDistance = 0.9f;
constexpr float LungeOrder = 1000;
// The share of its own opacity that the ground keeps under a unit in stealth.
constexpr float StealthShadowShare = 0.3f;

void Punch(const Widget& number) {
    PunchScale(number, 0.3f, 0.2f, 5);
}

void PlaySound(const std::string& ownClip, SFXType fallback) {
    if (ownClip.empty())
        AudioManager::Play(fallback);
    else
        AudioManager::Instance().PlaySFXClip(ownClip);
}

std::string_view OrNull(const std::string& clip) {
    return clip.empty() ? "NULL" : std::string_view(clip);
}

} // namespace

// A type without a definition gives an empty name.
std::string UnitView::UnitName() const {
    const UnitDef* def = UnitContent::TryGetDef(unitType);
    return def ? def->LocalizedName() : "";
}

UnitFigure* UnitView::SpriteRenderer() const {
    return figure.Get();
}

std::string UnitView::Sprite() const {
    return FromQt(SpriteRenderer()->sprite);
}

// The place is mapped into the tap area's own coordinates before the test, so the item's position
// and scale are accounted for. An inactive tap area covers nothing.
bool UnitView::Covers(QPointF windowPlace) const {
    return tapArea.IsActive() && tapArea.Item()->contains(tapArea.Item()->mapFromScene(windowPlace));
}

void UnitView::Awake() {
    PutStatsInTheirLayer();
    WorldItem::Awake();
}

// Runs on waking and again with each SetSortingOrder. A view without a stats root is passed over
// silently, while an unknown layer name is logged and leaves the numbers where they are.
void UnitView::PutStatsInTheirLayer() const {
    if (statsUIRoot && !SortingLayer::MoveInto(*statsUIRoot.Item(), FromQt(statsUISortingLayer)))
        Log::Warning("[UnitView] {0}: no sorting layer '{1}' for the stats", FromQt(objectName()),
                     FromQt(statsUISortingLayer));
}

void UnitView::Place(const Camera& view) {
    WorldItem::Place(view);
    // The numbers lie in another layer and so do not move with this item. They are placed
    // separately, from the same world position.
    view.PlaceUpright(statsUIRoot, WorldPosition(), pixelsPerUnit);
    // Comes after the base class has placed the item, so that the lunge order has the last word.
    if (isLunging) Self().SetOrder(LungeOrder);
}

void UnitView::Setup(const UnitDef& def, UnitStats shown) {
    // Has to come first: it ends the former unit's animation, stealth, selection and dying state.
    // Were isDying left set, a following Show would be ignored.
    ForceHide();
    SetUnitType(def.unitType);
    // Reads unitType, so the type must be set before it.
    SetSourceCardId(CardContent::GetCardIdByUnitType(unitType));
    SetElement(ToQt(EnumName(def.element)));
    SetTaunt(def.hasTaunt);
    const UnitClips* clips = UnitClips::Shipped();
    // Every unit the board draws is drawn at the size of a cell of 100.
    Setup(def.sprite, shown, {.attack = def.atk, .hp = def.maxHp}, UnitDef::DefaultSpriteCellSize,
          clips ? clips->ControllerFor(def) : nullptr);
}

void UnitView::Setup(const std::string& sprite, UnitStats shown, UnitStats base, float spriteCellSize,
                     const UnitController* animOverride) {
    EnsureEventForwarder();
    // A clip that plays on the unit goes on: a summon's is timed to run over the entrance.
    const float cellSize = spriteCellSize > 0 ? spriteCellSize : UnitDef::DefaultSpriteCellSize;
    if (!sprite.empty()) {
        SpriteRenderer()->SetSprite(ToQt(sprite));
        // With the default baseCellSize of 100, a sprite drawn for a cell of 200 is scaled by 100
        // / 200 = 0.5. An empty sprite skips this as well, so the former picture keeps its former
        // scale.
        if (normalizeSpriteSize) SpriteRenderer()->Self().SetScale(baseCellSize / cellSize);
    }
    // Handing over a controller also makes the figure look up its rest clip there.
    if (animOverride) figure->SetController(animOverride);
    // Both base values must stand before UpdateStats, which derives the standings and the bar from
    // them.
    baseHp = base.hp > 0 ? base.hp : shown.hp;
    baseAtk = base.attack >= 0 ? base.attack : shown.attack;
    UpdateStats(shown, false);
    // The numbers lie in their own layer, so they come only with a figure that is drawn.
    statsUIRoot.SetActive(!hideStatsUI && body.IsActive());
    SetSelected(false);
}

// The figure's clips and the unit's effect clips need a receiver of their moments.
void UnitView::EnsureEventForwarder() const {
    // Calling this again adds nothing, since Events finds the forwarder made the first time. The
    // figure is its parent, which is where Events looks for it and where the forwarder's climb to
    // this view begins.
    if (!figure || figure->Events()) return;
    new AnimationEventForwarder(figure.Get());
    Log::Info("[UnitView] Auto-added AnimationEventForwarder to {0}", FromQt(figure->objectName()));
}

// Clearing the strings matters as well as the flag: CacheUnitSounds fetches nothing for a type of
// 0 or less, and empty strings then lead to the general cues instead of the former unit's clips.
void UnitView::SetUnitType(int type) {
    unitType = type;
    soundsCached = false;
    cachedAttackSound.clear();
    cachedHitSound.clear();
    cachedDeathSound.clear();
    cachedSummonSound.clear();
}

void UnitView::ShowUnit(const UnitDef& def, UnitStats shown) {
    // A living unit of the same type only gets new numbers and keeps its base values and running
    // animation. A dying one of the same type fails IsAlive and is set up from scratch.
    if (IsAlive() && unitType == def.unitType) return UpdateStats(shown, true);
    Setup(def, shown);
    Show();
}

void UnitView::Show() {
    if (isDying) return Log::Info("[UnitView.Show] {0}: Ignored - unit is dying", FromQt(objectName()));
    SetActive(true);
    body.SetActive(true);
    statsUIRoot.SetActive(true);
}

// A dying unit needs no hiding from outside, because its death or bounce ends in ForceHide.
void UnitView::Hide() {
    if (isDying) return Log::Info("[UnitView.Hide] {0}: Ignored - unit is dying", FromQt(objectName()));
    if (IsActiveSelf()) ForceHide();
}

void UnitView::SetDyingState(bool dying) {
    isDying = dying;
    if (dying) Log::Info("[UnitView.SetDyingState] {0}: Set to dying", FromQt(objectName()));
}

// Brings the view back to a neutral state from any point of any animation. Only the tweens and
// sequences are stopped; neither the death event nor a pending callback is run from here.
void UnitView::ForceHide() {
    isDying = false;
    StopAnimation();
    StopHitFlash();
    SetSelected(false);
    SetActionable(false);
    // Stores the flag directly, because SetStealthed would start a new fade on a view that is
    // about to vanish.
    StoreStealthed(false);
    // A stealth fade may still be running on the figure and the ground. It has to be killed before
    // the alpha is reset, or its next step would overwrite the 1.
    figure->Self().KillTweens();
    figure->Self().SetAlpha(1);
    shadowRenderer.KillTweens();
    shadowRenderer.SetAlpha(1);
    HideVisual();
    SetActive(false);
}

// Leaves the item itself active and its animations running, but IsShown and IsAlive turn false
// with the body.
void UnitView::HideVisual() {
    body.SetActive(false);
    statsUIRoot.SetActive(false);
}

void UnitView::UpdateStats(UnitStats shown, bool animate) {
    const auto [atk, hp] = shown;
    // The comparisons need the old numbers, so they come before the setters below.
    if (animate && hp != displayedHp) Punch(hpText);
    if (animate && atk != displayedAtk) Punch(atkText);
    SetDisplayedHp(hp);
    SetDisplayedAtk(atk);
    // With a base of 5, showing 3 is Damaged, 7 is Buffed and 5 is Normal. Attack below its base
    // counts as Normal, as there is no Damaged case for it.
    SetHpStanding(hp < baseHp ? Damaged : hp > baseHp ? Buffed : Normal);
    SetAtkStanding(atk > baseAtk ? Buffed : Normal);
    // Hit points above the base fill the bar no further than 1: 7 of 5 gives 1. A base of 0 gives
    // 0 instead of a division by zero.
    SetHpFraction(baseHp > 0 ? Clamp01(static_cast<float>(hp) / static_cast<float>(baseHp)) : 0);
    // Compared here, in the fraction's own precision: 3 of 10 is a hair above 0.3 as a double.
    SetHpLow(hpFraction <= hpBarLowThreshold);
}

void UnitView::UpdateStatsWithPopup(UnitStats shown, bool animate, bool showPopup, bool /*isDamage*/) {
    if (!showPopup || !showBuffPopups) return UpdateStats(shown, animate);
    // Both changes are measured against the numbers still on show, so this must happen before
    // UpdateStats replaces them.
    const int hpChange = shown.hp - displayedHp;
    const int atkChange = shown.attack - displayedAtk;
    UpdateStats(shown, animate);

    const int total = (hpChange != 0) + (atkChange != 0);
    // Hit points take place 0 and attack the last place. If both changed, total is 2 and they
    // stand at 0 and 1; if only attack changed, total - 1 is 0 and its popup is centred. When no
    // popup can be made, that change goes without one.
    if (auto* popup = hpChange != 0 ? SpawnPopup(0, total) : nullptr)
        hpChange < 0 ? popup->ShowHpDamage(hpChange) : popup->ShowHpBuff(hpChange);
    if (auto* popup = atkChange != 0 ? SpawnPopup(total - 1, total) : nullptr)
        atkChange < 0 ? popup->ShowAtkDebuff(atkChange) : popup->ShowAtkBuff(atkChange);
}

StatPopup* UnitView::SpawnPopup(int index, int total) const {
    // Places are counted from the middle of the row. For two popups this gives -0.5 and +0.5,
    // which at the default spacing of 0.4 puts them 0.2 world units to either side; a single one
    // gets 0.
    const float fromMiddle = total > 1 ? static_cast<float>(index) - static_cast<float>(total - 1) / 2 : 0;
    return StatPopup::CreateDynamic(WorldPosition() + BuffPopupOffset +
                                    Vec3{fromMiddle * buffPopupHorizontalSpacing, 0, 0});
}

// The numbers on show stay as they are. They pass through UpdateStats again only so that standings
// and bar are measured against the new base.
void UnitView::SetBaseStats(UnitStats base) {
    baseHp = base.hp;
    baseAtk = base.attack;
    UpdateStats({.attack = displayedAtk, .hp = displayedHp}, false);
}

// The numbers shown stay within what a cell holds: a buff never takes a unit below 1 hit point.
void UnitView::ApplyBuff(UnitStats change) {
    // The base moves with the shown number, so a buff does not hide a wound: 3 of 5 with +2
    // becomes 5 of 7 and is still Damaged. With -5 instead, both end at 1. A change of 0 leaves
    // that base untouched.
    if (change.hp != 0) baseHp = std::clamp(baseHp + change.hp, 1, LargestStat);
    if (change.attack != 0) baseAtk = std::clamp(baseAtk + change.attack, 0, LargestStat);
    UpdateStatsWithPopup({.attack = std::clamp(displayedAtk + change.attack, 0, LargestStat),
                          .hp = std::clamp(displayedHp + change.hp, 1, LargestStat)},
                         true, true, change.hp < 0);
}

// No number falls below 0, as no cell's does.
void UnitView::TakeDamage(int damage) {
    // The upper bound keeps a negative damage from healing. Damage of 5 to a unit at 3 shows 0,
    // but does not start the death animation; that is left to the caller.
    UpdateStats({.attack = displayedAtk, .hp = std::clamp(displayedHp - damage, 0, displayedHp)}, true);
    PlayHitAnimation();
    BreakStealth();
}

void UnitView::Heal(int amount) {
    // The ceiling is the base, or the present number if that is already higher. 4 of 5 healed by 3
    // shows 5, while 7 of 5 healed by 2 stays at 7 and is not cut down.
    UpdateStats({.attack = displayedAtk, .hp = std::min(displayedHp + amount, std::max(baseHp, displayedHp))},
                true);
}

// Changes the number and shows the popup only. Unlike TakeDamage, it plays no hit reaction and
// does not break stealth.
void UnitView::TakeDamageWithPopup(int damage) {
    if (damage <= 0) return;
    UpdateStats({.attack = displayedAtk, .hp = std::max(displayedHp - damage, 0)}, true);
    SpawnDamagePopup(damage);
}

// A damage text, or a stat popup where the unit is told to use one or the scene has no damage text.
void UnitView::SpawnDamagePopup(int damage) const {
    if (!useStatPopupForDamage)
        if (auto* text = DamagePopup::CreateDynamic(WorldPosition() + Vec3{0, DamagePopupHeight, 0}))
            return text->ShowDamage(damage, false);
    if (auto* popup = SpawnPopup()) popup->ShowHpDamage(damage);
}

void UnitView::HealWithPopup(int amount) {
    // A unit at or above its base has nothing to restore, so it gets no popup of +0.
    if (amount <= 0 || displayedHp >= baseHp) return;
    const int before = displayedHp;
    Heal(amount);
    if (auto* popup = SpawnPopup()) popup->ShowHpHeal(displayedHp - before);
    Log::Info("[UnitView] Heal Popup: +{0} HP", displayedHp - before);
}

void UnitView::Silence() {
    const UnitDef* def = UnitContent::TryGetDef(unitType);
    if (!def) return;
    // The defined values must become the base first, so that the next update is judged against
    // them. A unit showing 7 after buffs, with a defined 5, drops to 5 and reads Normal; one
    // wounded to 3 stays at 3 and reads Damaged.
    SetBaseStats({.attack = def->atk, .hp = def->maxHp});
    UpdateStats({.attack = def->atk, .hp = std::min(displayedHp, def->maxHp)}, true);
    SetTaunt(def->hasTaunt);
    BreakStealth();
}

void UnitView::SetFlipX(bool flip) const {
    figure->SetFlipX(flip);
}

void UnitView::SetFlipY(bool flip) const {
    figure->SetFlipY(flip);
}

// Only stealth touches the figure's alpha, and only animations the body's, so neither undoes the other.
void UnitView::SetStealthed(bool value) {
    // Without this return, a repeated call would start the same fade again. The flag changes at
    // once, while the alpha takes stealthFadeDuration to follow.
    if (stealthed == value) return;
    StoreStealthed(value);
    Tween(figure->Self().Alpha(), value ? stealthAlpha : 1, stealthFadeDuration);
    Tween(shadowRenderer.Alpha(), value ? StealthShadowShare : 1, stealthFadeDuration);
    Log::Info("[UnitView] Stealth {0}: {1}", value ? "ON" : "OFF", FromQt(objectName()));
}

void UnitView::SetSortingOrder(int order) const {
    figure->Self().SetOrder(static_cast<float>(order));
    figure->shadow.SetOrder(static_cast<float>(order - 1));
    PutStatsInTheirLayer();
    statsUIRoot.SetOrder(static_cast<float>(order));
}

void UnitView::SetSortingLayer(const std::string& layerName) {
    if (!SortingLayer::MoveInto(*this, layerName))
        return Log::Warning("[UnitView] {0}: no sorting layer '{1}'", FromQt(objectName()), layerName);
    // The position does not change; it is set again so that the view is placed anew in its new
    // layer.
    SetWorldPosition(WorldPosition());
}

void UnitView::SetActionable(bool value) {
    StoreActionable(value);
    figure->SetActionable(value);
}

// The animation is killed before the resets, because a tween still running would overwrite them.
// The hit flash, the stealth alpha and isDying are not touched here, so callers that need those
// ended do it themselves.
void UnitView::StopAnimation() {
    currentAnimation.Kill();
    SetLunging(false);
    figure->Rest();
    body.SetScale(1);
    body.SetAlpha(1);
    statsUIRoot.SetAlpha(1);
}

// Callers append to the returned handle, and currentAnimation keeps hold of the same sequence so
// that StopAnimation can kill it. Whatever an animation sets up, such as start values or
// isLunging, must come after this call, which resets it.
Sequence UnitView::BeginAnimation() {
    StopAnimation();
    return currentAnimation = Sequence(*this);
}

void UnitView::SetLunging(bool value) {
    // The flag takes effect only in Place, so a change sets the position to itself to have the
    // view placed again.
    if (std::exchange(isLunging, value) != value) SetWorldPosition(WorldPosition());
}

Vec2 UnitView::ReachTo(Vec3 target) const {
    const auto* view = FindComponent<Camera>();
    if (!view) return {};
    // The stop lies on the line to the target, StrikingDistance before it: for a target 3 units
    // away the figure travels 2.1.
    const Vec3 stop = target - (target - WorldPosition()).Normalized() * StrikingDistance;
    // The way is measured on the screen and divided by this item's scale, because the figure moves
    // inside the scaled item. 120 pixels at a scale of 1.5 become 80. Without a camera there is no
    // reach at all.
    return (view->View().Project(stop) - view->View().Project(WorldPosition())) *
           static_cast<float>(1 / scale());
}

// The blow and the end are timed here from the clip's length, so the callbacks run even if the
// clip reports no moments. If the clip does report one earlier, the callback runs then, and the
// timed call finds its slot empty.
void UnitView::PlayAttackAnimation(Vec3 targetPosition, Callback onHit, Callback onComplete) {
    const Sequence animation = BeginAnimation();
    pendingAttackHit = std::move(onHit);
    pendingAttackEnd = std::move(onComplete);
    const float seconds = std::max(figure->GetAnimClipLength("Attack"), ShortestAttack);
    figure->Play("Attack", enableAttackLunge ? ReachTo(targetPosition) : Vec2{});
    // Set even when the lunge is disabled, so an attacker that stays in place is still drawn in
    // front.
    SetLunging(true);
    animation.AppendInterval(seconds * ShareBeforeBlow)
        .AppendCallback([this] { InvokeAttackHit(); })
        .AppendInterval(seconds * (1 - ShareBeforeBlow))
        .AppendCallback([this] { SetLunging(false); })
        .OnComplete(*this, [this] { InvokeAttackEnd(); });
}

// Without a target the unit strikes where it stands.
void UnitView::PlayAttackAnimation(Callback onComplete) {
    PlayAttackAnimation(WorldPosition(), {}, std::move(onComplete));
}

void UnitView::StopHitFlash() {
    // The flash is killed before the tint is cleared, or its next step would bring the tint back.
    hitFlash.Kill();
    figure->SetFlash(0);
}

// The flash runs beside the reaction, and only the next blow or the death stops it.
void UnitView::PlayHitAnimation(Callback onComplete) {
    const Sequence animation = BeginAnimation();
    // BeginAnimation leaves the flash alone, so the one from an earlier blow is ended here.
    StopHitFlash();
    pendingHitEnd = std::move(onComplete);
    figure->Play("Hit");
    const float flashTime = enableHitFlash ? HitFlashCycleTime * HitFlashCount : 0;
    // The reaction lasts as long as the longest of the three. A clip of 0.15 seconds with a flash
    // of 2 cycles of 0.1 gives 0.2 seconds.
    animation.AppendInterval(std::max({figure->GetAnimClipLength("Hit"), flashTime, ShortestHit}))
        .OnComplete(*this, [this] { InvokeHitEnd(); });
    if (!enableHitFlash) return;
    // Exactly none at the end, where the sine leaves a trace that would keep the tint drawn.
    const auto flash = [this](float t) {
        // The absolute sine makes one peak per flash: with two flashes the tint is full at t =
        // 0.25 and t = 0.75, and zero at t = 0.5.
        figure->SetFlash(t < 1 ? std::abs(std::sin(t * Pi * HitFlashCount)) : 0.f);
    };
    // A sequence of its own, so that an attack started meanwhile, which kills currentAnimation,
    // does not cut the flash short.
    hitFlash = Sequence(*this);
    hitFlash.Append(Tween::Over(*this, flashTime, flash).SetEase(Ease::Linear));
}

// A blow looks the same from wherever it comes.
void UnitView::PlayHitAnimation(Vec3 /*attackerPosition*/, Callback onComplete) {
    PlayHitAnimation(std::move(onComplete));
}

// Plays the clip to its end and then shrinks and fades the body for DeathFadeTime, with the
// numbers gone in half that time. The figure does not return to rest after "Death", so it holds
// the last pose while it fades.
void UnitView::PlayDeathAnimation(Callback onComplete) {
    const Sequence animation = BeginAnimation();
    StopHitFlash();
    // Cleared for each death, so that SafeInvokeDeathEnd can report this one once.
    deathEndInvoked = false;
    // From here on IsAlive is false although the body is still visible, and Show and Hide are
    // ignored until ForceHide.
    isDying = true;
    pendingDeathEnd = std::move(onComplete);
    figure->Play("Death");
    animation.AppendInterval(figure->GetAnimClipLength("Death"))
        .Append(Tween(body.Scale(), 0, DeathFadeTime).SetEase(Ease::InBack))
        .Join(Tween(body.Alpha(), 0, DeathFadeTime).SetEase(Ease::InQuad))
        .Join(Tween(statsUIRoot.Alpha(), 0, DeathFadeTime / 2))
        .OnComplete(*this, [this] {
            // Hidden first: whoever waits for the death may already set the cell up for a newcomer.
            ForceHide();
            // Does nothing if the clip's own moment has already reported this death.
            SafeInvokeDeathEnd();
        });
}

// Does not activate anything, so the view has to be shown for the entrance to be seen.
void UnitView::PlaySpawnAnimation() {
    const Sequence animation = BeginAnimation();
    // The start values follow BeginAnimation because that call sets scale and alpha back to 1.
    body.SetScale(0);
    body.SetAlpha(0);
    statsUIRoot.SetAlpha(0);
    animation.Append(Tween(body.Scale(), 1, SpawnGrowTime).SetEase(Ease::OutBack))
        .Join(Tween(body.Alpha(), 1, SpawnFadeTime))
        .Join(Tween(statsUIRoot.Alpha(), 1, SpawnGrowTime))
        .OnComplete(*this, [this] { OnSpawnComplete(); });
}

void UnitView::Invoke(const Event<>& event, Callback& pending) {
    event();
    // The slot is emptied before the callback runs. A callback may start another animation that
    // fills the same slot, and clearing it afterwards would lose the new one.
    if (Callback callback = std::exchange(pending, {})) callback();
}

void UnitView::InvokeAttackHit() {
    Invoke(OnAttackHit, pendingAttackHit);
}

void UnitView::InvokeAttackEnd() {
    Invoke(OnAttackEnd, pendingAttackEnd);
}

void UnitView::InvokeHitEnd() {
    Invoke(OnHitEnd, pendingHitEnd);
}

void UnitView::InvokeDeathEnd() {
    Invoke(OnDeathEnd, pendingDeathEnd);
}

void UnitView::SafeInvokeDeathEnd() {
    // The flag is raised before anything is invoked, so a listener that leads back here does not
    // report the death twice.
    if (std::exchange(deathEndInvoked, true)) return;
    InvokeDeathEnd();
}

void UnitView::OnAnimPlaySound(const std::string& soundName) const {
    if (soundName.empty()) return;
    const std::string lower = ToLower(soundName);
    // The names are compared whole and in lower case: "Attack" is dropped, because PlayAttackSound
    // covers it and the sound would otherwise be heard twice, while "CardSummon" goes on to the
    // cue lookup.
    for (const std::string_view own : {"attack", "hit", "death", "summon", "spawn"})
        if (lower == own) return;
    if (const auto cue = CueNamed(soundName))
        AudioManager::Play(*cue, 1);
    else
        Log::Warning("[UnitView] OnAnimPlaySound: Unknown sound '{0}'", soundName);
}

// The view keeps a plain pointer and does not own the manager, which has to stay alive as long as
// the view may finish an entrance. Hiding the view does not clear it.
void UnitView::InjectGameManager(BattleNetGameManager* gm, int side, int cellIndex) {
    gameManager = gm;
    mySide = side;
    myCellIndex = cellIndex;
    Log::Info("[UnitView] GM injected: ({0},{1}) unitType={2}", side, cellIndex, unitType);
}

void UnitView::OnSpawnComplete() const {
    if (!gameManager) return Log::Warning("[UnitView] OnSpawnComplete: GM is null!");
    if (unitType <= 0) return Log::Info("[UnitView] OnSpawnComplete: No unitType set");
    const auto effects = UnitContent::GetPlayEffects(unitType);
    if (effects.empty()) return Log::Info("[UnitView] OnSpawnComplete: No play for unitType={0}", unitType);
    // Only the first effect that needs a selection is requested; the return ends the loop there.
    for (const CardEffectEntry& effect : effects)
        if (effect.RequiresSelection())
            return gameManager->RequestPlayFromUnit(mySide, myCellIndex, unitType, effect);
}

// Borrows isDying so that Show and Hide leave the shrinking unit alone. It is not a death: no
// death clip is played and no death event is raised, and ForceHide clears the flag at the end.
void UnitView::PlayBounceAnimation(float seconds) {
    const Sequence animation = BeginAnimation();
    isDying = true;
    animation.Append(Tween(body.Scale(), 0, seconds).SetEase(Ease::Linear))
        .Join(Tween(statsUIRoot.Alpha(), 0, seconds))
        .OnComplete(*this, [this] { ForceHide(); });
}

void UnitView::PlayFX(const EffectClip* clip) const {
    if (logFX)
        Log::Info("[UnitView.PlayFX] Called on {0}: clip={1}, active={2}, player={3}", FromQt(objectName()),
                  clip ? Format("{0}s", clip->Length()) : "NULL", IsActiveSelf(),
                  EffectPlayer::Find() != nullptr);
    // The clip's end reaches the unit through the forwarder of its figure.
    const QPointer<AnimationEventForwarder> events = figure ? figure->Events() : nullptr;
    // The figure's forwarder or the view may be gone by the time the clip ends, so both are held
    // as guarded pointers that turn null. The forwarder is tried first, then the view directly;
    // with neither left, nothing is called.
    EffectPlayer::PlayFor(this, clip, WorldPosition(), [events, unit = QPointer<const UnitView>(this)] {
        if (events)
            events->OnFXComplete();
        else if (unit)
            unit->OnFXComplete();
    });
}

void UnitView::StopFX() const {
    EffectPlayer::StopFor(this);
}

void UnitView::SetLastAttackDirection(Vec3 direction) {
    lastAttackDirection = direction.Normalized();
}

void UnitView::CacheUnitSounds() const {
    // A type of 0 or less is not marked as cached, so the lookup is tried again once a real type
    // is set.
    if (soundsCached || unitType <= 0) return;
    cachedAttackSound = UnitContent::GetAttackSound(unitType);
    cachedHitSound = UnitContent::GetHitSound(unitType);
    cachedDeathSound = UnitContent::GetDeathSound(unitType);
    cachedSummonSound = UnitContent::GetSummonSound(unitType);
    soundsCached = true;
    if (logFX)
        Log::Info("[UnitView] Cached sounds for unitType={0}: attack={1}, hit={2}, death={3}, summon={4}",
                  unitType, OrNull(cachedAttackSound), OrNull(cachedHitSound), OrNull(cachedDeathSound),
                  OrNull(cachedSummonSound));
}

// The cache is filled at the first sound after a type change. Reading the string without that step
// would find it empty and play the general cue even for a unit with its own clip.
void UnitView::PlayAttackSound() const {
    CacheUnitSounds();
    PlaySound(cachedAttackSound, SFXType::Attack);
}

void UnitView::PlayHitSound() const {
    CacheUnitSounds();
    PlaySound(cachedHitSound, SFXType::Hit);
}

void UnitView::PlayDeathSound() const {
    CacheUnitSounds();
    PlaySound(cachedDeathSound, SFXType::Death);
}

void UnitView::PlaySummonSound() const {
    CacheUnitSounds();
    PlaySound(cachedSummonSound, SFXType::CardSummon);
}

} // namespace tessivar
