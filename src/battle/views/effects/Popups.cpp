#include "battle/views/effects/Popups.h"

#include "content/text/Loc.h"
#include "platform/runtime/Format.h"

namespace tessivar {
namespace {

constexpr float NormalFontSize = 36, CriticalFontSize = 48;
constexpr float StatFontSize = 28, LargeStatFontSize = 36;
constexpr int LargeAmount = 3;

template <class Popup>
Popup* Create(Template<Popup> PopupLayer::*source, Vec3 position) {
    auto* layer = PopupLayer::Find();
    Popup* popup = layer ? (layer->*source).Instantiate(layer) : nullptr;
    if (popup) popup->SetWorldPosition(position);
    return popup;
}

std::string_view SignOf(StatPopupType type) {
    using enum StatPopupType;
    if (type == AtkDebuff || type == HpDamage) return "-";
    return type == AtkBuff || type == HpBuff || type == HpHeal ? "+" : "";
}

} // namespace

void FloatingText::PlayAnimation(std::string_view words, Color tint, float size, const Motion& motion) {
    animSequence.Kill();
    SetText(ToQt(words));
    SetColor(ToQt(tint));
    SetFontSize(size);
    popupText.SetAlpha(1);
    popupText.SetScale(1);

    const auto rise = [this, from = WorldPosition(), by = motion.riseHeight](float t) {
        SetWorldPosition(from + Vec3{0, by * t, 0});
    };
    animSequence = Sequence(*this);
    animSequence.Append(Tween::Over(*this, motion.duration, rise))
        .Join(Tween::Punch(popupText.Scale(), motion.punchStrength, motion.punchDuration, 5))
        .Insert(motion.fadeDelay,
                Tween(popupText.Alpha(), 0, motion.duration - motion.fadeDelay).SetEase(Ease::InQuad))
        .OnComplete(*this, [this] { Destroy(); });
}

DamagePopup* DamagePopup::CreateDynamic(Vec3 position) {
    return Create(&PopupLayer::damagePopupTemplate, position);
}

void DamagePopup::ShowDamage(int damage, bool isCritical) {
    SetIsDamage(true);
    Show(Format("-{0}", damage), isCritical ? Color{1, 0.8f, 0} : Color{1, 0.2f, 0.2f},
         isCritical ? CriticalFontSize : NormalFontSize);
}

void DamagePopup::ShowHeal(int amount) {
    ShowCustom(Format("+{0}", amount), {0.2f, 1, 0.2f});
}

void DamagePopup::ShowCustom(std::string_view words, Color tint) {
    Show(words, tint, NormalFontSize);
}

void DamagePopup::ShowMiss() {
    Show(Loc::Get("battle.vfx.miss"), {0.7f, 0.7f, 0.7f}, 0.8f * NormalFontSize);
}

void DamagePopup::Show(std::string_view words, Color tint, float size) {
    PlayAnimation(words, tint, size,
                  {.riseHeight = 1.2f,
                   .duration = 0.8f,
                   .fadeDelay = 0.3f,
                   .punchStrength = 0.3f,
                   .punchDuration = 0.15f});
}

StatPopup* StatPopup::CreateDynamic(Vec3 position) {
    return Create(&PopupLayer::statPopupTemplate, position);
}

Color StatPopup::GetColor(StatPopupType type) {
    switch (type) {
    case StatPopupType::AtkBuff: return {1, 0.85f, 0.2f};
    case StatPopupType::AtkDebuff: return {1, 0.5f, 0.2f};
    case StatPopupType::HpBuff: return {0.2f, 1, 0.4f};
    case StatPopupType::HpDamage: return {1, 0.2f, 0.2f};
    case StatPopupType::HpHeal: return {0.4f, 1, 0.6f};
    }
    return {};
}

void StatPopup::ApplyHorizontalOffset(int index, int total) {
    if (total <= 1) return;
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(total - 1) / 2;
    SetWorldPosition(WorldPosition() + Vec3{fromMiddle * horizontalSpread, 0, 0});
}

void StatPopup::ShowStat(StatPopupType type, int amount, std::string_view statLabel) {
    amount = std::abs(amount);
    PlayAnimation(Format(statLabel.empty() ? "{0}{1}" : "{0}{1} {2}", SignOf(type), amount, statLabel),
                  GetColor(type), amount >= LargeAmount ? LargeStatFontSize : StatFontSize,
                  {.riseHeight = 0.8f,
                   .duration = 0.7f,
                   .fadeDelay = 0.25f,
                   .punchStrength = 0.25f,
                   .punchDuration = 0.12f});
}

} // namespace tessivar
