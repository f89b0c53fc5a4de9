#pragma once

#include <functional>

#include "actionqueue/BattleViews.h"
#include "battle/views/world/WorldItem.h"
#include "content/cards/CardId.h"
#include "content/cards/UnitStats.h"
#include "platform/runtime/Event.h"

namespace tessivar {

class StatPopup;
class UnitFigure;
struct EffectClip;

// The unit that stands in one cell: its figure, its numbers and its animations. It lives as long as the
// cell, is set up anew for each unit that comes, and is hidden in between. The item's centre is the unit's
// feet.
class UnitView : public tessivar::WorldItem, public IUnitView {
    Q_OBJECT
    QML_ELEMENT

public:
    using WorldItem::WorldItem;
    using Callback = std::function<void()>;

    // How a number compares with the unit's base value.
    enum Standing { Normal, Damaged, Buffed };
    Q_ENUM(Standing)

    SCENE_REF(Link<UnitFigure>, figure);
    // The figure with its shadow and marks: what appears, fades and shrinks.
    SCENE_REF(Widget, body);
    // The numbers. They lie in a layer above all figures, and have this item's size.
    SCENE_REF(Widget, statsUIRoot);
    SCENE_REF(Widget, hpText);
    SCENE_REF(Widget, atkText);
    SCENE_REF(Widget, tapArea);
    // At or below this share of its base the bar turns red.
    SCENE_SETTING(float, hpBarLowThreshold) = 0.3f;
    SCENE_SETTING(float, stealthAlpha) = 0.5f;
    SCENE_SETTING(float, stealthFadeDuration) = 0.3f;
    SCENE_SETTING(bool, enableAttackLunge) = true;
    SCENE_SETTING(bool, enableHitKnockback) = true;
    SCENE_SETTING(bool, enableHitFlash) = true;

    SCENE_VALUE(int, displayedHp, SetDisplayedHp);
    SCENE_VALUE(int, displayedAtk, SetDisplayedAtk);
    SCENE_VALUE(Standing, hpStanding, SetHpStanding);
    SCENE_VALUE(Standing, atkStanding, SetAtkStanding);
    SCENE_VALUE(float, hpFraction, SetHpFraction);
    SCENE_VALUE(bool, hpLow, SetHpLow);
    SCENE_VALUE(QString, element, SetElement);
    SCENE_VALUE(bool, selected, SetSelected);
    SCENE_VALUE(bool, taunt, SetTaunt);
    SCENE_VALUE(bool, stealthed, StoreStealthed);
    SCENE_VALUE(bool, actionable, StoreActionable);

    // These go on describing a unit after it is gone, until the next is set up.
    int UnitType() const { return unitType; }
    CardId SourceCardId() const { return sourceCardId; }
    std::string UnitName() const;
    std::string Sprite() const;
    int DisplayedHp() const { return displayedHp; }
    int DisplayedAtk() const { return displayedAtk; }
    int BaseHp() const { return baseHp; }
    int BaseAtk() const { return baseAtk; }

    bool IsSelected() const { return selected; }
    bool IsStealthed() const { return stealthed; }
    bool IsDying() const { return isDying; }
    // Whether the player sees a unit here, be it a dying one.
    bool IsShown() const { return body.IsActive(); }
    // Shown and not dying: what an action can still happen to.
    bool IsAlive() const { return IsShown() && !isDying; }
    bool Covers(QPointF windowPlace) const;

    // Makes the view a fresh unit of this kind, without showing it.
    void Setup(const UnitDef& def, UnitStats shown);
    void SetUnitType(int type) { unitType = type; }
    void SetSourceCardId(CardId cardId) { sourceCardId = cardId; }
    // Sets the view up only if it does not show such a unit already.
    void ShowUnit(const UnitDef& def, UnitStats shown) override;
    // `Show` and `Hide` leave a dying unit alone.
    void Show();
    void Hide();
    void ForceHide() override;
    // Keeps the unit unseen until its entrance.
    void HideVisual();
    void SetDyingState(bool dying);

    void UpdateStats(UnitStats shown, bool animate) override;
    void UpdateStatsWithPopup(UnitStats shown);
    void UpdateHpWithPopup(int newHp) { UpdateStatsWithPopup({.attack = displayedAtk, .hp = newHp}); }
    void UpdateAtkWithPopup(int newAtk) { UpdateStatsWithPopup({.attack = newAtk, .hp = displayedHp}); }
    void SetBaseStats(UnitStats base);
    // Each of these changes the numbers exactly as the rules do.
    void ApplyBuff(UnitStats change);
    void TakeDamage(int damage);
    void Heal(int amount);
    void Silence();
    // These pop up what was really lost or regained.
    void TakeDamageWithPopup(int damage);
    void HealWithPopup(int amount);

    void ToggleSelected() { SetSelected(!selected); }
    void SetFlipX(bool flip) const;
    void SetFlipY(bool flip) const;
    void SetStealthed(bool value);
    void BreakStealth() { SetStealthed(false); }
    void SetActionable(bool value);

    // Without the lunge a unit attacks from where it stands, and without the knockback it takes a hit
    // unmoved. The animations last as long either way.
    void SetAttackLungeEnabled(bool enabled) { enableAttackLunge = enabled; }
    void SetHitKnockbackEnabled(bool enabled) { enableHitKnockback = enabled; }
    void SetHitFlashEnabled(bool enabled) { enableHitFlash = enabled; }
    bool IsAttackLungeEnabled() const { return enableAttackLunge; }
    bool IsHitKnockbackEnabled() const { return enableHitKnockback; }

    // One animation runs at a time. The next stops it, and its callbacks then never run.
    void PlayAttackAnimation(Vec3 targetPosition, Callback onHit, Callback onComplete);
    void PlayHitAnimation(Callback onComplete = {});
    // Ends with the view hidden.
    void PlayDeathAnimation(Callback onComplete = {});
    void PlaySpawnAnimation();
    // Shrinks the unit away, and ends with the view hidden.
    void PlayBounceAnimation(float seconds);
    // Effects overlap, and outlast the unit.
    void PlayFX(const EffectClip* clip) const;
    void StopFX() const;

    // The unit's own clip, or else the general cue.
    void PlayAttackSound() const;
    void PlayHitSound() const;
    void PlayDeathSound() const;
    void PlaySummonSound() const;

    Event<> OnAttackHit, OnAttackEnd, OnHitEnd, OnDeathEnd;

private:
    void Place(const Camera& view) override;
    StatPopup* SpawnPopup(int index = 0, int total = 1) const;
    Sequence BeginAnimation();
    void StopAnimation();
    void SetLunging(bool value);
    Vec2 ReachTo(Vec3 target) const;

    int unitType = 0;
    CardId sourceCardId{};
    int baseHp = 0;
    int baseAtk = 0;
    bool isDying = false;
    bool isLunging = false;
    Sequence currentAnimation;
};

} // namespace tessivar
