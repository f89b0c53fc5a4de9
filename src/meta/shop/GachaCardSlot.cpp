/*
 * Shows a card's back or its face, with the glow, badge and text that go with its result. The
 * owner calls Initialize, then SetCardResult while the back is up, then ShowFront. The rarity
 * effects come last, because they animate the glow that ShowFront sets.
 */
#include "meta/shop/GachaCardSlot.h"

#include "content/cards/CardContent.h"
#include "content/text/Loc.h"
#include "meta/collection/TraitTexts.h"

namespace tessivar {
namespace {

constexpr Color NewColor{0.2f, 1, 0.4f};
constexpr Color DustColor{0.9f, 0.7f, 0.3f};

} // namespace

void GachaCardSlot::Awake() {
    // Reads slotIndex at the moment of the tap, so an Initialize after Awake still takes effect.
    button.OnClick(*this, [this] { OnClicked(slotIndex); });
}

void GachaCardSlot::Initialize(int index) {
    slotIndex = index;
    isRevealed = false;
    cardResult = {};
    ShowBack();
    SetInteractable(false);
}

void GachaCardSlot::SetCardResult(const GachaCardResult& result) {
    cardResult = result;
    SetCardId(result.cardId);
    SetRarityName(ToQt(EnumName(result.rarity)));
    SetGemSprite(GetGemSprite(result.rarity));
    SetBorderColor(GetBorderColor(result.rarity));
    SetEffectText(ToQt(CardEffectText(CardContent::Get(result.cardId))));
}

void GachaCardSlot::ShowBack() {
    backRoot.SetActive(true);
    frontRoot.SetActive(false);
    // A pulse still running would go on changing the glow's alpha behind the back. isRevealed is
    // not touched here; Initialize is what clears it.
    rarityGlow.KillTweens();
    rarityGlow.SetActive(false);
    HideStatus();
}

void GachaCardSlot::ShowFront() {
    if (cardResult.cardId == 0 || !CardContent::TryGetDef(cardResult.cardId)) return;
    isRevealed = true;
    backRoot.SetActive(false);
    frontRoot.SetActive(true);
    const Color glow = GetGlowColor(cardResult.rarity);
    // The colour is made opaque and its strength goes into the separate alpha, which the effects
    // animate: Epic starts at 0.6, rises to 0.9 and returns.
    rarityGlow.SetColor(glow.WithAlpha(1));
    rarityGlow.SetAlpha(glow.a);
    rarityGlow.SetActive(true);
    ShowStatus();
}

void GachaCardSlot::ShowStatus() {
    if (!cardResult.isNew && !cardResult.isDuplicate) return HideStatus();
    newBadge.SetActive(cardResult.isNew);
    // New wins if both flags are set. A duplicate worth 5 dust reads "+5".
    statusText.SetText(cardResult.isNew ? Loc::Get("shop.new_label") : Format("+{0}", cardResult.dustValue));
    statusText.SetColor(cardResult.isNew ? NewColor : DustColor);
    statusText.SetActive(true);
}

void GachaCardSlot::HideStatus() {
    newBadge.SetActive(false);
    statusText.SetActive(false);
}

void GachaCardSlot::PlayEpicEffect() {
    if (cardResult.rarity != Rarity::Epic) return;
    Tween(rarityGlow.Alpha(), 0.9f, 0.2f).SetLoops(2, LoopType::Yoyo);
}

void GachaCardSlot::PlayLegendaryEffect() {
    if (cardResult.rarity != Rarity::Legendary) return;
    // Four yoyo loops of 0.25 s make two full pulses in one second, from 0.8 to 1 and back.
    Tween(rarityGlow.Alpha(), 1, 0.25f).SetLoops(4, LoopType::Yoyo).SetEase(Ease::InOutSine);
    Tween::Punch(Self().Scale(), 0.12f, 0.5f, 3, 1);
}

Color GachaCardSlot::GetGlowColor(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return {0.6f, 0.6f, 0.6f, 0.3f};
    case Rarity::Rare: return {0.2f, 0.5f, 1, 0.5f};
    case Rarity::Epic: return {0.7f, 0.3f, 0.9f, 0.6f};
    case Rarity::Legendary: return {1, 0.8f, 0.2f, 0.8f};
    }
    // Reached only by a value outside the four rarities, which gets an invisible glow, whereas the
    // gem and the border fall back to Common's.
    return {0, 0, 0, 0};
}

QString GachaCardSlot::GetGemSprite(Rarity rarity) {
    switch (rarity) {
    case Rarity::Rare: return "Rarities/Rare";
    case Rarity::Epic: return "Rarities/Epic";
    case Rarity::Legendary: return "Rarities/Legendary";
    default: return "Rarities/Common";
    }
}

QColor GachaCardSlot::GetBorderColor(Rarity rarity) const {
    switch (rarity) {
    case Rarity::Rare: return borderRare;
    case Rarity::Epic: return borderEpic;
    case Rarity::Legendary: return borderLegendary;
    default: return borderCommon;
    }
}

} // namespace tessivar
