#pragma once

#include "battle/views/world/WorldItem.h"
#include "platform/runtime/Singleton.h"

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
    SCENE_VALUE(float, fontSize, SetFontSize);

protected:
    struct Motion {
        float riseHeight, duration, fadeDelay, punchStrength, punchDuration;
    };

    void PlayAnimation(std::string_view words, Color tint, float size, const Motion& motion);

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
    using FloatingText::FloatingText;

    // Not yet shown. Null in a scene without a `PopupLayer`.
    static StatPopup* CreateDynamic(Vec3 position);
    static Color GetColor(StatPopupType type);

    SCENE_SETTING(float, horizontalSpread) = 0.3f;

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
