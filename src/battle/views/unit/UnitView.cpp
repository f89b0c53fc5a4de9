#include "battle/views/unit/UnitView.h"

#include "battle/views/clips/UnitClips.h"
#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/effects/Popups.h"
#include "battle/views/status/Emphasis.h"
#include "battle/views/unit/UnitFigure.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

constexpr int LargestStat = 255;
constexpr Vec3 BuffPopupOffset{0, 1.2f, 0};

constexpr float ShortestAttack = 0.3f, ShareBeforeBlow = 0.4f;
constexpr float ShortestHit = 0.2f, HitFlashCycleTime = 0.1f;
constexpr int HitFlashCount = 2;
constexpr float DeathFadeTime = 0.5f, SpawnGrowTime = 0.3f, SpawnFadeTime = 0.2f;
// An attacker stops this many world units short of its target, and passes in front of all other figures.
constexpr float StrikingDistance = 0.9f;
constexpr float LungeOrder = 1000;

void Punch(const Widget& number) {
    PunchScale(number, 0.3f, 0.2f, 5);
}

void PlaySound(const std::string& ownClip, SFXType fallback) {
    if (ownClip.empty())
        AudioManager::Play(fallback);
    else
        AudioManager::Instance().PlaySFXClip(ownClip);
}

std::function<void()> RaiseThen(const Event<>& event, UnitView::Callback callback) {
    return [&event, callback = std::move(callback)] {
        event();
        if (callback) callback();
    };
}

} // namespace

std::string UnitView::UnitName() const {
    const UnitDef* def = UnitContent::TryGetDef(unitType);
    return def ? def->LocalizedName() : "";
}

std::string UnitView::Sprite() const {
    return FromQt(figure->sprite);
}

bool UnitView::Covers(QPointF windowPlace) const {
    return tapArea.IsActive() && tapArea.Item()->contains(tapArea.Item()->mapFromScene(windowPlace));
}

void UnitView::Place(const Camera& view) {
    WorldItem::Place(view);
    view.PlaceUpright(statsUIRoot, WorldPosition(), pixelsPerUnit);
    if (isLunging) Self().SetOrder(LungeOrder);
}

void UnitView::Setup(const UnitDef& def, UnitStats shown) {
    ForceHide();
    SetUnitType(def.unitType);
    SetSourceCardId(CardContent::GetCardIdByUnitType(unitType));
    const UnitClips* clips = UnitClips::Shipped();
    figure->SetController(clips ? clips->ControllerFor(def) : nullptr);
    figure->SetSprite(ToQt(def.sprite));
    SetElement(ToQt(EnumName(def.element)));
    SetTaunt(def.hasTaunt);
    baseHp = def.maxHp > 0 ? def.maxHp : shown.hp;
    baseAtk = def.atk >= 0 ? def.atk : shown.attack;
    UpdateStats(shown, false);
}

void UnitView::ShowUnit(const UnitDef& def, UnitStats shown) {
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

void UnitView::Hide() {
    if (isDying) return Log::Info("[UnitView.Hide] {0}: Ignored - unit is dying", FromQt(objectName()));
    if (IsActiveSelf()) ForceHide();
}

void UnitView::SetDyingState(bool dying) {
    isDying = dying;
    if (dying) Log::Info("[UnitView.SetDyingState] {0}: Set to dying", FromQt(objectName()));
}

void UnitView::ForceHide() {
    isDying = false;
    StopAnimation();
    SetSelected(false);
    SetActionable(false);
    StoreStealthed(false);
    figure->Self().KillTweens();
    figure->Self().SetAlpha(1);
    HideVisual();
    SetActive(false);
}

void UnitView::HideVisual() {
    body.SetActive(false);
    statsUIRoot.SetActive(false);
}

void UnitView::UpdateStats(UnitStats shown, bool animate) {
    const auto [atk, hp] = shown;
    if (animate && hp != displayedHp) Punch(hpText);
    if (animate && atk != displayedAtk) Punch(atkText);
    SetDisplayedHp(hp);
    SetDisplayedAtk(atk);
    SetHpStanding(hp < baseHp ? Damaged : hp > baseHp ? Buffed : Normal);
    SetAtkStanding(atk > baseAtk ? Buffed : Normal);
    SetHpFraction(baseHp > 0 ? Clamp01(static_cast<float>(hp) / static_cast<float>(baseHp)) : 0);
    // Compared here, in the fraction's own precision: 3 of 10 is a hair above 0.3 as a double.
    SetHpLow(hpFraction <= hpBarLowThreshold);
}

void UnitView::UpdateStatsWithPopup(UnitStats shown) {
    const int hpChange = shown.hp - displayedHp;
    const int atkChange = shown.attack - displayedAtk;
    UpdateStats(shown, true);

    const int total = (hpChange != 0) + (atkChange != 0);
    if (auto* popup = hpChange != 0 ? SpawnPopup(0, total) : nullptr)
        hpChange < 0 ? popup->ShowHpDamage(hpChange) : popup->ShowHpBuff(hpChange);
    if (auto* popup = atkChange != 0 ? SpawnPopup(total - 1, total) : nullptr)
        atkChange < 0 ? popup->ShowAtkDebuff(atkChange) : popup->ShowAtkBuff(atkChange);
}

StatPopup* UnitView::SpawnPopup(int index, int total) const {
    auto* popup = StatPopup::CreateDynamic(WorldPosition() + BuffPopupOffset);
    if (popup) popup->ApplyHorizontalOffset(index, total);
    return popup;
}

void UnitView::SetBaseStats(UnitStats base) {
    baseHp = base.hp;
    baseAtk = base.attack;
    UpdateStats({.attack = displayedAtk, .hp = displayedHp}, false);
}

void UnitView::ApplyBuff(UnitStats change) {
    baseHp = std::clamp(baseHp + change.hp, 1, LargestStat);
    baseAtk = std::clamp(baseAtk + change.attack, 0, LargestStat);
    UpdateStatsWithPopup({.attack = std::clamp(displayedAtk + change.attack, 0, LargestStat),
                          .hp = std::clamp(displayedHp + change.hp, 1, LargestStat)});
}

void UnitView::TakeDamage(int damage) {
    UpdateStats({.attack = displayedAtk, .hp = std::clamp(displayedHp - damage, 0, displayedHp)}, true);
    BreakStealth();
}

void UnitView::Heal(int amount) {
    UpdateStats({.attack = displayedAtk, .hp = std::min(displayedHp + amount, std::max(baseHp, displayedHp))},
                true);
}

void UnitView::TakeDamageWithPopup(int damage) {
    if (damage <= 0) return;
    const int before = displayedHp;
    TakeDamage(damage);
    if (auto* popup = SpawnPopup()) popup->ShowHpDamage(before - displayedHp);
}

void UnitView::HealWithPopup(int amount) {
    if (amount <= 0 || displayedHp >= baseHp) return;
    const int before = displayedHp;
    Heal(amount);
    if (auto* popup = SpawnPopup()) popup->ShowHpHeal(displayedHp - before);
    Log::Info("[UnitView] Heal Popup: +{0} HP", displayedHp - before);
}

void UnitView::Silence() {
    const UnitDef* def = UnitContent::TryGetDef(unitType);
    if (!def) return;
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
    if (stealthed == value) return;
    StoreStealthed(value);
    Tween(figure->Self().Alpha(), value ? stealthAlpha : 1, stealthFadeDuration);
    Log::Info("[UnitView] Stealth {0}: {1}", value ? "ON" : "OFF", FromQt(objectName()));
}

void UnitView::SetActionable(bool value) {
    StoreActionable(value);
    figure->SetActionable(value);
}

void UnitView::StopAnimation() {
    currentAnimation.Kill();
    SetLunging(false);
    figure->SetFlash(0);
    figure->Rest();
    body.SetScale(1);
    body.SetAlpha(1);
    statsUIRoot.SetAlpha(1);
}

Sequence UnitView::BeginAnimation() {
    StopAnimation();
    return currentAnimation = Sequence(*this);
}

void UnitView::SetLunging(bool value) {
    if (std::exchange(isLunging, value) != value) SetWorldPosition(WorldPosition());
}

Vec2 UnitView::ReachTo(Vec3 target) const {
    const auto* view = FindComponent<Camera>();
    if (!view) return {};
    const Vec3 stop = target - (target - WorldPosition()).Normalized() * StrikingDistance;
    return (view->View().Project(stop) - view->View().Project(WorldPosition())) *
           static_cast<float>(1 / scale());
}

void UnitView::PlayAttackAnimation(Vec3 targetPosition, Callback onHit, Callback onComplete) {
    const Sequence animation = BeginAnimation();
    const float seconds = std::max(figure->GetAnimClipLength("Attack"), ShortestAttack);
    figure->Play("Attack", enableAttackLunge ? ReachTo(targetPosition) : Vec2{});
    SetLunging(true);
    animation.AppendInterval(seconds * ShareBeforeBlow)
        .AppendCallback(RaiseThen(OnAttackHit, std::move(onHit)))
        .AppendInterval(seconds * (1 - ShareBeforeBlow))
        .AppendCallback([this] { SetLunging(false); })
        .OnComplete(*this, RaiseThen(OnAttackEnd, std::move(onComplete)));
}

void UnitView::PlayHitAnimation(Callback onComplete) {
    const Sequence animation = BeginAnimation();
    if (enableHitKnockback) figure->Play("Hit");
    // Exactly none at the end, where the sine leaves a trace that would keep the tint drawn.
    const auto flash = [this](float t) {
        figure->SetFlash(t < 1 ? std::abs(std::sin(t * Pi * HitFlashCount)) : 0.f);
    };
    animation.AppendInterval(std::max(figure->GetAnimClipLength("Hit"), ShortestHit))
        .OnComplete(*this, RaiseThen(OnHitEnd, std::move(onComplete)));
    if (enableHitFlash)
        animation.Insert(0,
                         Tween::Over(*this, HitFlashCycleTime * HitFlashCount, flash).SetEase(Ease::Linear));
}

void UnitView::PlayDeathAnimation(Callback onComplete) {
    const Sequence animation = BeginAnimation();
    isDying = true;
    figure->Play("Death");
    animation.AppendInterval(figure->GetAnimClipLength("Death"))
        .Append(Tween(body.Scale(), 0, DeathFadeTime).SetEase(Ease::InBack))
        .Join(Tween(body.Alpha(), 0, DeathFadeTime).SetEase(Ease::InQuad))
        .Join(Tween(statsUIRoot.Alpha(), 0, DeathFadeTime / 2))
        .OnComplete(*this, [this, ended = RaiseThen(OnDeathEnd, std::move(onComplete))] {
            ForceHide();
            ended();
        });
}

void UnitView::PlaySpawnAnimation() {
    const Sequence animation = BeginAnimation();
    body.SetScale(0);
    body.SetAlpha(0);
    statsUIRoot.SetAlpha(0);
    animation.Append(Tween(body.Scale(), 1, SpawnGrowTime).SetEase(Ease::OutBack))
        .Join(Tween(body.Alpha(), 1, SpawnFadeTime))
        .Join(Tween(statsUIRoot.Alpha(), 1, SpawnGrowTime));
}

void UnitView::PlayBounceAnimation(float seconds) {
    const Sequence animation = BeginAnimation();
    isDying = true;
    animation.Append(Tween(body.Scale(), 0, seconds).SetEase(Ease::Linear))
        .Join(Tween(statsUIRoot.Alpha(), 0, seconds))
        .OnComplete(*this, [this] { ForceHide(); });
}

void UnitView::PlayFX(const EffectClip* clip) const {
    EffectPlayer::PlayAt(clip, WorldPosition());
}

void UnitView::StopFX() const {
    EffectPlayer::StopAt(WorldPosition());
}

void UnitView::PlayAttackSound() const {
    PlaySound(UnitContent::GetAttackSound(unitType), SFXType::Attack);
}

void UnitView::PlayHitSound() const {
    PlaySound(UnitContent::GetHitSound(unitType), SFXType::Hit);
}

void UnitView::PlayDeathSound() const {
    PlaySound(UnitContent::GetDeathSound(unitType), SFXType::Death);
}

void UnitView::PlaySummonSound() const {
    PlaySound(UnitContent::GetSummonSound(unitType), SFXType::CardSummon);
}

} // namespace tessivar
