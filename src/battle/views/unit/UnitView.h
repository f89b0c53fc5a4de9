#pragma once

#include <functional>

#include "actionqueue/BattleViews.h"
#include "battle/views/world/WorldItem.h"
#include "content/cards/CardId.h"
#include "content/cards/UnitStats.h"
#include "platform/runtime/Event.h"

namespace tessivar {

class BattleNetGameManager;
class StatPopup;
class UnitFigure;
struct EffectClip;
struct UnitController;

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
    // The ground under the figure, which pales with it in stealth.
    SCENE_REF(Widget, shadowRenderer);
    // The numbers. They lie in a layer above all figures, and have this item's size.
    SCENE_REF(Widget, statsUIRoot);
    // The layer of the world that the numbers are drawn in.
    SCENE_SETTING(QString, statsUISortingLayer) = "UnitStats";
    // Keeps the numbers away when the unit is set up; showing the unit shows them all the same.
    SCENE_SETTING(bool, hideStatsUI) = false;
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
    SCENE_SETTING(bool, enableHitShake) = false;
    // Stat changes shown with popups, two of them side by side this many world units apart.
    SCENE_SETTING(bool, showBuffPopups) = true;
    // Damage pops up as a stat change even where the scene has a damage text.
    SCENE_SETTING(bool, useStatPopupForDamage) = false;
    SCENE_SETTING(float, buffPopupHorizontalSpacing) = 0.4f;
    // The sprite is scaled by `baseCellSize` over the size of the cell it was drawn in.
    SCENE_SETTING(bool, normalizeSpriteSize) = true;
    SCENE_SETTING(float, baseCellSize) = 100;
    // Diagnostic lines about the unit's effects and sounds.
    SCENE_SETTING(bool, logFX) = true;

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
    // The figure that draws the unit's sprite and runs its clips.
    UnitFigure* SpriteRenderer() const;
    bool IsShown() const { return body.IsActive(); }
    // Shown and not dying: what an action can still happen to.
    bool IsAlive() const { return IsShown() && !isDying; }
    bool Covers(QPointF windowPlace) const;

    // Makes the view a fresh unit of this kind, without showing it.
    void Setup(const UnitDef& def, UnitStats shown);
    // The same from the unit's parts: a base of 0 or less hit points is the shown one, a negative base attack
    // the shown one, and a cell size of 0 or less 100. An empty sprite keeps the one before, and no
    // controller the one before.
    void Setup(const std::string& sprite, UnitStats shown, UnitStats base, float spriteCellSize,
               const UnitController* animOverride);
    // The unit's own sounds are fetched anew for the next type.
    void SetUnitType(int type);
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
    // Pops up each number that changed, hit points left of attack. `isDamage` changes nothing shown.
    void UpdateStatsWithPopup(UnitStats shown, bool animate, bool showPopup, bool isDamage);
    void UpdateHpWithPopup(int newHp, bool isDamage) {
        UpdateStatsWithPopup({.attack = displayedAtk, .hp = newHp}, true, true, isDamage);
    }
    void UpdateAtkWithPopup(int newAtk) {
        UpdateStatsWithPopup({.attack = newAtk, .hp = displayedHp}, true, true, false);
    }
    void SetBaseStats(UnitStats base);
    // Each of these changes the numbers exactly as the rules do.
    void ApplyBuff(UnitStats change);
    void TakeDamage(int damage);
    void Heal(int amount);
    void Silence();
    // The damage pops up as it is dealt, and a heal as far as it really restores.
    void TakeDamageWithPopup(int damage);
    void HealWithPopup(int amount);

    void ToggleSelected() { SetSelected(!selected); }
    void SetFlipX(bool flip) const;
    void SetFlipY(bool flip) const;
    void SetStealthed(bool value);
    void BreakStealth() { SetStealthed(false); }
    // Within its layer, the figure is drawn at this order, its ground just under it, and its numbers among
    // the other units' numbers at the same order.
    void SetSortingOrder(int order) const;
    // Moves the figure and its ground into the layer of the world of that name; the numbers stay in theirs.
    void SetSortingLayer(const std::string& layerName);
    void SetActionable(bool value);

    // Without the lunge a unit attacks from where it stands. A hit plays the unit's own clip whatever the
    // knockback switch says. The animations last as long either way.
    void SetAttackLungeEnabled(bool enabled) { enableAttackLunge = enabled; }
    void SetHitKnockbackEnabled(bool enabled) { enableHitKnockback = enabled; }
    void SetHitFlashEnabled(bool enabled) { enableHitFlash = enabled; }
    // A hit does not shake the unit, whichever way this is set.
    void SetHitShakeEnabled(bool enabled) { enableHitShake = enabled; }
    bool IsAttackLungeEnabled() const { return enableAttackLunge; }
    bool IsHitKnockbackEnabled() const { return enableHitKnockback; }

    // One animation runs at a time. The next stops it, and its callbacks then never run.
    void PlayAttackAnimation(Vec3 targetPosition, Callback onHit, Callback onComplete);
    void PlayAttackAnimation(Callback onComplete);
    void PlayHitAnimation(Callback onComplete = {});
    void PlayHitAnimation(Vec3 attackerPosition, Callback onComplete);
    // Ends with the view hidden.
    void PlayDeathAnimation(Callback onComplete = {});
    void PlaySpawnAnimation();
    // Shrinks the unit away, and ends with the view hidden.
    void PlayBounceAnimation(float seconds);
    // Effects overlap, and outlast the unit.
    // The unit shows one effect clip at a time; the next replaces it. Effects outlast the unit.
    void PlayFX(const EffectClip* clip) const;
    // The clip has run to its end: its effect is switched off.
    void OnFXComplete() const { StopFX(); }
    void StopFX() const;
    // Remembered for whoever asks; no animation reads it.
    void SetLastAttackDirection(Vec3 direction);
    Vec3 LastAttackDirection() const { return lastAttackDirection; }

    // The unit's own clip, or else the general cue.
    void PlayAttackSound() const;
    void PlayHitSound() const;
    void PlayDeathSound() const;
    void PlaySummonSound() const;
    // Fetches the unit's own clips once for its type.
    void CacheUnitSounds() const;

    // What a clip of the unit's art calls at its moments. Each callback runs at most once, however many
    // times its moment is reached; the event is raised every time.
    void OnAnimAttackHit() { InvokeAttackHit(); }
    void OnAnimAttackEnd() { InvokeAttackEnd(); }
    void OnAnimHitEnd() { InvokeHitEnd(); }
    void OnAnimDeathEnd() { SafeInvokeDeathEnd(); }
    // A general cue by its name. The unit's own sounds are played by the unit itself, not by name.
    void OnAnimPlaySound(const std::string& soundName) const;
    void OnAnimPlayEffect(const std::string&) const {}
    void InvokeAttackHit();
    void InvokeAttackEnd();
    void InvokeHitEnd();
    void InvokeDeathEnd();
    // The death's end once for each death, whoever reaches it first.
    void SafeInvokeDeathEnd();

    // A manager that would be asked to play the unit's chosen on-play effect once the unit has appeared.
    // Nothing hands one over, so the entrance ends with a warning.
    void InjectGameManager(BattleNetGameManager* gm, int side, int cellIndex);
    void OnSpawnComplete() const;

    Event<> OnAttackHit, OnAttackEnd, OnHitEnd, OnDeathEnd;

private:
    void Awake() override;
    void Place(const Camera& view) override;
    void PutStatsInTheirLayer() const;
    StatPopup* SpawnPopup(int index = 0, int total = 1) const;
    void SpawnDamagePopup(int damage) const;
    void EnsureEventForwarder() const;
    static void Invoke(const Event<>& event, Callback& pending);
    Sequence BeginAnimation();
    void StopAnimation();
    void StopHitFlash();
    void SetLunging(bool value);
    Vec2 ReachTo(Vec3 target) const;

    int unitType = 0;
    CardId sourceCardId{};
    int baseHp = 0;
    int baseAtk = 0;
    bool isDying = false;
    bool isLunging = false;
    bool deathEndInvoked = false;
    Sequence currentAnimation, hitFlash;
    Callback pendingAttackHit, pendingAttackEnd, pendingHitEnd, pendingDeathEnd;
    Vec3 lastAttackDirection;
    mutable std::string cachedAttackSound, cachedHitSound, cachedDeathSound, cachedSummonSound;
    mutable bool soundsCached = false;
    BattleNetGameManager* gameManager = nullptr;
    int mySide = -1, myCellIndex = -1;
};

} // namespace tessivar
