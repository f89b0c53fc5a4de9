#pragma once

#include "content/cards/CardId.h"
#include "content/cards/CardTraits.h"
#include "ui/scene/SceneComponent.h"

#include <string>

namespace tessivar {

class Animator;
struct CardDef;

// A card in large: a unit's or a hand card's information, or the reveal of a card that was played or burnt.
// A reveal takes itself away. It starts hidden and lets every tap through. InfoCard.qml draws it.
// A reveal lies over the boards, so while the player can act it is held in `compactPlace` instead, which
// covers no cell, and keeps its times.
class UnitInfoCardView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class DisplayMode { Info, PlayedCard, Overflow };

    // What fades, grows and flies, while the view itself stays where the scene put it.
    SCENE_REF(Widget, body);
    SCENE_REF(Widget, discardTargetPoint);
    // Where a reveal goes and how large it is there, when it has to give way. Without it a reveal stays.
    SCENE_REF(Widget, compactPlace);
    // With one, showing and hiding are the scene's animations, started by these triggers; the animations
    // end by calling the callbacks below. Without one, the card fades and scales.
    SCENE_REF(Link<Animator>, animator);
    static constexpr std::string_view ANIM_TRIGGER_SHOW = "Show";
    static constexpr std::string_view ANIM_TRIGGER_APPEAR = "Appear";
    static constexpr std::string_view ANIM_TRIGGER_DISCARD = "Discard";
    static constexpr std::string_view ANIM_TRIGGER_BURN = "Burn";
    static constexpr std::string_view ANIM_TRIGGER_HIDE = "Hide";
    SCENE_SETTING(float, fadeDuration) = 0.15f;
    SCENE_SETTING(bool, useScaleAnimation) = true;
    SCENE_SETTING(float, scaleFrom) = 0.9f;
    SCENE_SETTING(float, playedCardHoldDuration) = 1;
    SCENE_SETTING(float, overflowHoldDuration) = 0.8f;
    SCENE_SETTING(float, discardFlyDuration) = 0.4f;
    SCENE_SETTING(QString, playedCardSound);
    SCENE_SETTING(QString, overflowSound);
    SCENE_SETTING(QColor, normalStatColor) = Qt::white;
    SCENE_SETTING(QColor, damagedColor) = QColor::fromRgbF(1, 0.4f, 0.4f);
    SCENE_SETTING(QColor, buffedColor) = QColor::fromRgbF(0.4f, 1, 0.4f);

    // What the card face is given, by the names of its properties. What is absent comes from the card.
    SCENE_VALUE(QVariantMap, face, SetFace);
    SCENE_VALUE(bool, burning, SetBurning);
    // An information display keeps taps from what lies under it until it has faded out; a reveal never does.
    SCENE_VALUE(bool, blocksTouches, SetBlocksTouches);

    void Show(const CardDef& cardDef);
    void Show(const CardDef& cardDef, int currentHp, int maxHp, int currentAtk, int baseAtk);
    // The animator only lets the card appear, without its show.
    void ShowInstant(const CardDef& cardDef);
    // For a unit that no card summons.
    void ShowUnitOnly(std::string_view unitName, std::string_view unitSprite, int currentHp, int maxHp,
                      int currentAtk, int baseAtk, Tribe tribe);
    void UpdateUnitStats(int currentHp, int maxHp, int currentAtk, int baseAtk);
    // Answers whether the card is shown now.
    bool Toggle(const CardDef& cardDef);

    void ShowAsPlayedCard(const CardDef& cardDef, bool playSound = true);
    void ShowAsOverflow(const CardDef& cardDef, bool playSound = true);
    // Takes a reveal that is still held off the board and shows it again in `compactPlace` for the rest of
    // its hold. Once is enough for each reveal; an information display, a fade or a flight is left alone.
    void GiveWay();

    // Leaves a reveal alone.
    void Hide();
    void HideImmediate();
    void ForceHide() { HideImmediate(); }
    // Shows the card at once and starts the animator's show, or with `instant` only its appearance.
    void ShowWithAnimator(bool instant);

    // What the animator's clips call as they end. A shown reveal then holds and is discarded or burnt; a
    // discard, a burn or a hide ends with the card hidden.
    Q_INVOKABLE void OnShowComplete();
    Q_INVOKABLE void OnAppearComplete();
    Q_INVOKABLE void OnAnimationComplete();
    Q_INVOKABLE void OnDiscardComplete();

    // The face's parts, one by one, for whoever draws a card without the whole display.
    void SetCardInfo(const CardDef& cardDef);
    void SetTribe(Tribe tribe);
    // Empty for no tribe and for all of them.
    static std::string GetTribeSprite(Tribe tribe);
    // Any element but the five, none included, has the plain background.
    void ApplyElementBackground(Element element);
    void HideElementBackground();
    // At most three, each once: on-play and testament effects, then taunt, charge and stealth.
    void ApplyEffectIcons(const CardDef& cardDef);
    void HideEffectIcons();
    void ApplyRarity(Rarity rarity);
    // No gem, and the rim of a common card.
    void HideRarity();
    void SetUnitStats(int currentHp, int maxHp, int currentAtk, int baseAtk);

    bool IsShowing() const { return isShowing; }
    CardId CurrentCardId() const { return currentCardId; }
    DisplayMode CurrentMode() const { return currentMode; }

private:
    void Awake() override { HideImmediate(); }

    void SetDisplay(CardId card, DisplayMode mode);
    void ShowInternal(CardId card, DisplayMode mode);
    // Answers whether the animator runs the rest of the reveal.
    bool Reveal(const CardDef& cardDef, DisplayMode mode, const QString& sound);
    // Set the trigger after the delay if the card still shows then, whatever it shows. Nothing stops them.
    Routine TriggerAfterDelay(std::string_view trigger, float delay);
    Routine TriggerDiscardAfterDelay();
    // Fades the card out after the delay, if it still shows by then.
    Routine AutoHideAfterDelay(float delay);
    void StopAutoHide();
    // Stops them where they are.
    void KillAllTweens();
    void FadeOut();
    void FlyToDiscard();
    void ResetToOriginal();
    bool IsHoldingReveal() const;
    // What fits the card to `compactPlace`.
    float CompactScale();

    bool isShowing = false;
    CardId currentCardId = CardId::None;
    DisplayMode currentMode = DisplayMode::Info;
    bool hasGivenWay = false;
    Sequence motion;
    RoutineHandle autoHide;
};

} // namespace tessivar
