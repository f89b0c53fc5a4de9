/*
 * Creates and animates the numbers and words that float up in the world. A Create call copies a
 * template into the PopupLayer, and a Show call then gives the copy its words, tint and size. The
 * Show calls all end in FloatingText::PlayAnimation, whose sequence destroys the popup when it
 * completes, so each popup has to be placed first and shown afterwards.
 */
#include "battle/views/effects/Popups.h"

#include "content/text/Loc.h"
#include "platform/runtime/Format.h"

namespace tessivar {
namespace {

constexpr int LargeAmount = 3;

template <class Popup>
Popup* CopyAt(const Template<Popup>& source, Vec3 position) {
    auto* layer = PopupLayer::Find();
    Popup* popup = layer ? source.Instantiate(layer) : nullptr;
    // Has to happen before showing, since the rise starts from the position found then.
    if (popup) popup->SetWorldPosition(position);
    return popup;
}

std::string_view SignOf(StatPopupType type) {
    using enum StatPopupType;
    if (type == AtkDebuff || type == HpDamage) return "-";
    return type == AtkBuff || type == HpBuff || type == HpHeal ? "+" : "";
}

} // namespace

void FloatingText::PlayAnimation(std::string_view words, Color tint, float size) {
    if (!popupText.Item()) return;
    // Ends an earlier run, so that two do not move and fade the same popup. The alpha is reset
    // below because that run may have left it partly faded.
    animSequence.Kill();
    SetText(ToQt(words));
    SetColor(ToQt(tint));
    SetShownFontSize(size);
    popupText.SetAlpha(1);

    // Each step counts from the position captured here, so steps do not add up, and a move made
    // during the animation is overwritten.
    const auto rise = [this, from = WorldPosition(), by = riseHeight](float t) {
        SetWorldPosition(from + Vec3{0, by * t, 0});
    };
    animSequence = Sequence(*this);
    // The fade takes what is left after its delay, so both end together: 0.3 + 0.5 = 0.8 seconds
    // for the defaults.
    animSequence.Append(Tween::Over(*this, duration, rise).SetEase(riseEase))
        .Insert(fadeDelay, Tween(popupText.Alpha(), 0, duration - fadeDelay).SetEase(fadeEase))
        .OnComplete(*this, [this] { Destroy(); });
    if (usePunchScale) {
        popupText.SetScale(1);
        animSequence.Insert(0, Tween::Punch(popupText.Scale(), punchStrength, punchDuration, 5));
    }
}

DamagePopup* DamagePopup::CreateDynamic(Vec3 position) {
    auto* layer = PopupLayer::Find();
    return layer ? CopyAt(layer->damagePopupTemplate, position) : nullptr;
}

void DamagePopup::ShowDamage(int damage, bool isCritical) {
    SetIsDamage(true);
    // The minus is written here, so `damage` is expected without a sign.
    Show(Format("-{0}", damage), FromQt(isCritical ? criticalColor : damageColor),
         isCritical ? criticalFontSize : normalFontSize);
}

void DamagePopup::ShowHeal(int amount) {
    ShowCustom(Format("+{0}", amount), FromQt(healColor));
}

void DamagePopup::ShowCustom(std::string_view words, Color tint) {
    Show(words, tint, normalFontSize);
}

void DamagePopup::ShowMiss() {
    Show(Loc::Get("battle.vfx.miss"), FromQt(missColor), 0.8f * normalFontSize);
}

void DamagePopup::Show(std::string_view words, Color tint, float size) {
    PlayAnimation(words, tint, size);
}

// The body runs after the base's initializers, so these values replace its defaults.
StatPopup::StatPopup(QQuickItem* parent) : FloatingText(parent) {
    riseHeight = 0.8f;
    duration = 0.7f;
    fadeDelay = 0.25f;
    punchStrength = 0.25f;
    punchDuration = 0.12f;
}

StatPopup* StatPopup::CreateDynamic(Vec3 position) {
    auto* layer = PopupLayer::Find();
    return layer ? CopyAt(layer->statPopupTemplate, position) : nullptr;
}

StatPopup* StatPopup::Create(const Template<StatPopup>& popupTemplate, Vec3 position) {
    return popupTemplate ? CopyAt(popupTemplate, position) : CreateDynamic(position);
}

Color StatPopup::GetColor(StatPopupType type) const {
    switch (type) {
    case StatPopupType::AtkBuff: return FromQt(atkBuffColor);
    case StatPopupType::AtkDebuff: return FromQt(atkDebuffColor);
    case StatPopupType::HpBuff: return FromQt(hpBuffColor);
    case StatPopupType::HpDamage: return FromQt(hpDamageColor);
    case StatPopupType::HpHeal: return FromQt(hpHealColor);
    }
    return {1, 1, 1, 1};
}

void StatPopup::ApplyHorizontalOffset(int index, int total) {
    if (total <= 1) return;
    // Centres the row on the current position: three popups shift by -0.3, 0 and 0.3 at the
    // default spread, two by -0.15 and 0.15. The shift is relative, so a second call would add to
    // it.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(total - 1) / 2;
    SetWorldPosition(WorldPosition() + Vec3{fromMiddle * horizontalSpread, 0, 0});
}

void StatPopup::ShowStat(StatPopupType type, int amount, std::string_view statLabel) {
    // Dropping the sign first also lets the size go by magnitude: an AtkDebuff of -3 labelled
    // "ATK" reads "-3 ATK" in the large font.
    amount = std::abs(amount);
    PlayAnimation(Format(statLabel.empty() ? "{0}{1}" : "{0}{1} {2}", SignOf(type), amount, statLabel),
                  GetColor(type), amount >= LargeAmount ? largeFontSize : fontSize);
}

} // namespace tessivar
