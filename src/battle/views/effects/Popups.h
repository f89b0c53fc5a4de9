#pragma once

#include "battle/views/world/WorldItem.h"
#include "platform/runtime/Ease.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneEase.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

// A number or a word that punches, rises, fades and then destroys itself.
class FloatingText : public tessivar::WorldItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using WorldItem::WorldItem;

    SCENE_REF(Widget, popupText);
    SCENE_VALUE(QString, text, SetText);
    SCENE_VALUE(QColor, color, SetColor);
    SCENE_VALUE(float, shownFontSize, SetShownFontSize);

    // World units it rises, over the whole animation of `duration` seconds; it fades after `fadeDelay`. These
    // are a damage popup's; a stat popup has its own.
    SCENE_SETTING(float, riseHeight) = 1.2f;
    SCENE_SETTING(float, duration) = 0.8f;
    SCENE_SETTING(float, fadeDelay) = 0.3f;
    SCENE_SETTING(bool, usePunchScale) = true;
    SCENE_SETTING(float, punchStrength) = 0.3f;
    SCENE_SETTING(float, punchDuration) = 0.15f;
    // Curves of the rise and of the fade; the scene or code that spawns a popup may change them before it
    // shows.
    Q_PROPERTY(tessivar::SceneEase::Curve riseEase READ RiseEaseForScene WRITE SetRiseEaseFromScene FINAL)
    Q_PROPERTY(tessivar::SceneEase::Curve fadeEase READ FadeEaseForScene WRITE SetFadeEaseFromScene FINAL)
    Ease riseEase = Ease::OutQuad;
    Ease fadeEase = Ease::InQuad;
    SceneEase::Curve RiseEaseForScene() const { return SceneEase::ToScene(riseEase); }
    SceneEase::Curve FadeEaseForScene() const { return SceneEase::ToScene(fadeEase); }
    void SetRiseEaseFromScene(SceneEase::Curve curve) { riseEase = SceneEase::FromScene(curve); }
    void SetFadeEaseFromScene(SceneEase::Curve curve) { fadeEase = SceneEase::FromScene(curve); }

protected:
    // Nothing happens without a text to show it on.
    void PlayAnimation(std::string_view words, Color tint, float size);

private:
    Sequence animSequence;
};

// Damage, healing and free text.
class DamagePopup : public tessivar::FloatingText {
    Q_OBJECT
    QML_ELEMENT

public:
    using FloatingText::FloatingText;

    // Not yet shown. Null in a scene without a `PopupLayer`.
    static DamagePopup* CreateDynamic(Vec3 position);

    // Damage is written on a burst.
    SCENE_VALUE(bool, isDamage, SetIsDamage);

    SCENE_SETTING(QColor, damageColor) = ToQt(Color{1, 0.2f, 0.2f});
    SCENE_SETTING(QColor, healColor) = ToQt(Color{0.2f, 1, 0.2f});
    SCENE_SETTING(QColor, criticalColor) = ToQt(Color{1, 0.8f, 0});
    SCENE_SETTING(QColor, missColor) = ToQt(Color{0.7f, 0.7f, 0.7f});
    SCENE_SETTING(float, normalFontSize) = 36;
    SCENE_SETTING(float, criticalFontSize) = 48;

    void ShowDamage(int damage, bool isCritical = false);
    void ShowHeal(int amount);
    void ShowCustom(std::string_view words, Color tint);
    void ShowMiss();

private:
    void Show(std::string_view words, Color tint, float size);
};

enum class StatPopupType { AtkBuff = 0, AtkDebuff = 1, HpBuff = 2, HpDamage = 3, HpHeal = 4 };

// A change of attack or hit points, with its sign.
class StatPopup : public tessivar::FloatingText {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StatPopup(QQuickItem* parent = nullptr);

    // Not yet shown. Null in a scene without a `PopupLayer`.
    static StatPopup* CreateDynamic(Vec3 position);
    // A copy of the given template, or without one the scene's own.
    static StatPopup* Create(const Template<StatPopup>& popupTemplate, Vec3 position);

    SCENE_SETTING(float, horizontalSpread) = 0.3f;
    SCENE_SETTING(QColor, atkBuffColor) = ToQt(Color{1, 0.85f, 0.2f});
    SCENE_SETTING(QColor, atkDebuffColor) = ToQt(Color{1, 0.5f, 0.2f});
    SCENE_SETTING(QColor, hpBuffColor) = ToQt(Color{0.2f, 1, 0.4f});
    SCENE_SETTING(QColor, hpDamageColor) = ToQt(Color{1, 0.2f, 0.2f});
    SCENE_SETTING(QColor, hpHealColor) = ToQt(Color{0.4f, 1, 0.6f});
    // For amounts of 0 to 2, and of 3 or more.
    SCENE_SETTING(float, fontSize) = 28;
    SCENE_SETTING(float, largeFontSize) = 36;

    // White for a type it does not know.
    Color GetColor(StatPopupType type) const;

    // Takes its place in a row of popups that appear together. Call it before showing.
    void ApplyHorizontalOffset(int index, int total);
    // The type gives the sign; that of the amount is dropped.
    void ShowStat(StatPopupType type, int amount, std::string_view statLabel);
    void ShowAtkBuff(int amount) { ShowStat(StatPopupType::AtkBuff, amount, "ATK"); }
    void ShowAtkDebuff(int amount) { ShowStat(StatPopupType::AtkDebuff, amount, "ATK"); }
    void ShowHpBuff(int amount) { ShowStat(StatPopupType::HpBuff, amount, "HP"); }
    void ShowHpDamage(int amount) { ShowStat(StatPopupType::HpDamage, amount, ""); }
    void ShowHpHeal(int amount) { ShowStat(StatPopupType::HpHeal, amount, "HP"); }
};

// Holds the popups. It has the camera's geometry.
class PopupLayer : public tessivar::SceneComponent, public Singleton<PopupLayer> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_TEMPLATE(DamagePopup, damagePopupTemplate);
    SCENE_TEMPLATE(StatPopup, statPopupTemplate);

private:
    void Awake() override { ClaimInstance(this); }
};

} // namespace tessivar
