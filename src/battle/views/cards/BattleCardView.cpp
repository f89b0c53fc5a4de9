/*
 * Fills a card face from its definition, or shows an empty slot or a card back, and passes taps
 * and long presses to the callbacks given to Bind. SetCard and ShowNoFace are the two ways in, and
 * each sets the face, the strength and the accepted mouse buttons together, so one undoes the
 * other. The view also tracks its own movement and reports when it starts and when it has settled.
 */
#include "battle/views/cards/BattleCardView.h"

#include "content/cards/CardContent.h"
#include "content/cards/CardDef.h"
#include "content/cards/UnitContent.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Enum.h"
#include "ui/cards/CardFaceData.h"
#include "ui/widgets/Convert.h"

#include <algorithm>

namespace tessivar {
namespace {

constexpr float UnaffordableStrength = 0.75f;
constexpr float LockedStrength = 0.6f;
// A card that has kept still this long is drawn part by part again, which costs nothing until it changes.
constexpr float SettlingSeconds = 0.25f;
constexpr int MaxEffectIcons = 3;

// The two flags belong to the caller and last over several calls. A card with an OnPlay effect
// whose unit has an OnSummoned effect thus gets one play icon, not two.
void AddTriggerIcons(QStringList& icons, bool& hasPlay, bool& hasTestament, EffectSpan effects) {
    for (const auto& effect : effects) {
        if (!effect.IsValid() || effect.IsSummon()) continue;
        if (effect.trigger == EffectTrigger::OnPlay || effect.trigger == EffectTrigger::OnSummoned) {
            if (!std::exchange(hasPlay, true)) icons.append("Effects/Play");
        } else if (effect.trigger == EffectTrigger::OnDeath && !std::exchange(hasTestament, true)) {
            icons.append("Effects/Testament");
        }
    }
}

} // namespace

BattleCardView::BattleCardView(QQuickItem* parent) : PointerArea(parent) {
    holdSeconds = LongPressThreshold;
}

// Each callback is copied first, because it may bind this card again.
void BattleCardView::Awake() {
    OnTap.Subscribe(*this, [this] {
        if (const auto onClick = binding.onClick; onClick && interactable) onClick(binding.slotIndex);
    });
    // Does not look at whether the card is interactable, so a locked card can still be held,
    // though a tap on it does nothing.
    OnLongPress.Subscribe(*this, [this] {
        longPressTriggered = true;
        if (const auto onLongPress = binding.onLongPress) onLongPress(binding.slotIndex);
    });
    OnReleased.Subscribe(*this, [this] {
        const auto onRelease = binding.onLongPressRelease;
        // The flag is cleared even when there is no callback, and a release after a plain tap
        // reports nothing.
        if (std::exchange(longPressTriggered, false) && onRelease) onRelease();
    });
    for (const auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::rotationChanged,
                              &QQuickItem::scaleChanged, &QQuickItem::opacityChanged})
        connect(this, change, this, &BattleCardView::Moved);
    LocaleManager::OnLocaleChanged().Subscribe(*this, [this] {
        // Draws the face alone, so the highlight, the strength and the callbacks stay as they
        // were.
        if (const auto* def = CardContent::TryGetDef(shownCard)) ShowFace(*def);
    });
}

void BattleCardView::Update() {
    // The time counts only while the card is marked as moving, so a settled card adds nothing.
    if (moving && (stillSeconds += Time::RealDelta()) >= SettlingSeconds) SetMoving(false);
}

void BattleCardView::Moved() {
    // Each change starts the count again: a second one after 0.2 seconds puts the settling off to
    // 0.45 seconds after the first.
    stillSeconds = 0;
    SetMoving(true);
}

void BattleCardView::Bind(int slotIndex, std::function<void(int)> onClick,
                          std::function<void(int)> onLongPress, std::function<void()> onLongPressRelease) {
    binding = {slotIndex, std::move(onClick), std::move(onLongPress), std::move(onLongPressRelease)};
}

void BattleCardView::SetCard(const CardDef& def, bool selected, bool canInteract, bool affordable) {
    ShowFace(def);
    SetShowsBack(false);
    SetHighlighted(selected);
    SetInteractable(canInteract, affordable);
    // Takes back the NoButton that ShowNoFace sets. A locked card accepts the button too, or it
    // could not be held.
    setAcceptedMouseButtons(Qt::LeftButton);
}

// The name, cost and artwork the face reads from the card itself.
void BattleCardView::ShowFace(const CardDef& def) {
    shownCard = def.cardId;
    SetCardId(def.cardId);
    // Escaping comes before the line breaks are put in; the other way round, the break tags would
    // be escaped as well and shown as text.
    SetEffectText(KeepWordsWhole(ToQt(GetEffectDescription(def)).toHtmlEscaped().replace('\n', "<br>")));
    if (def.IsSummonCard())
        ShowUnitStats(def);
    else
        HideUnitStats();
    ApplyElementBackground(def.GetElement());
    ApplyTribeIcon(def.GetTribe());
    ApplyEffectIcons(def);
    ApplyRarity(def.rarity);
}

std::string BattleCardView::GetEffectDescription(const CardDef& def) {
    return def.GetEffectDescription();
}

void BattleCardView::ApplyElementBackground(Element element) {
    // A value outside the range falls back to the name of None, so the face still gets a
    // background.
    const bool isNamed = element >= Element::Light && element <= Element::Nature;
    SetElementBackground(ToQt(EnumName(isNamed ? element : Element::None)));
}

void BattleCardView::ApplyTribeIcon(Tribe tribe) {
    // A tribe outside the range gives an empty name, and so no icon.
    const bool isNamed = tribe >= Tribe::Human && tribe <= Tribe::Demon;
    SetTribeIcon(isNamed ? ToQt(EnumName(tribe)) : QString());
}

// The order of adding decides what is kept, since only the first three icons are. A unit with
// play, testament, taunt, charge and stealth shows the first three and loses charge and stealth.
void BattleCardView::ApplyEffectIcons(const CardDef& def) {
    QStringList icons;
    bool hasPlay = false;
    bool hasTestament = false;
    AddTriggerIcons(icons, hasPlay, hasTestament, def.effects);
    if (const int unit = def.SummonUnitType(); def.IsSummonCard()) {
        AddTriggerIcons(icons, hasPlay, hasTestament, UnitContent::GetEffects(unit));
        if (UnitContent::HasTaunt(unit)) icons.append("Effects/Taunt");
        if (UnitContent::HasCharge(unit)) icons.append("Effects/Charge");
        if (UnitContent::HasStealth(unit)) icons.append("Effects/Stealth");
    }
    SetEffectIcons(icons.mid(0, MaxEffectIcons));
}

void BattleCardView::ShowUnitStats(const CardDef& def) {
    if (!def.IsSummonCard()) return;
    SetAttack(UnitContent::GetAtk(def.SummonUnitType()));
    SetHitPoints(UnitContent::GetMaxHp(def.SummonUnitType()));
}

void BattleCardView::HideUnitStats() {
    // Zero could be a real attack value, so -1 stands for a face without numbers.
    SetAttack(-1);
    SetHitPoints(-1);
}

void BattleCardView::ApplyRarity(Rarity rarity) {
    SetRarity(ToQt(EnumName(rarity)));
}

void BattleCardView::SetCardForMulligan(const CardDef& def, bool selected) {
    // The choice goes to the mulligan mark instead of the highlight, and the card is shown at full
    // strength whatever it costs.
    SetCard(def, false, true, true);
    SetMulliganSelected(selected);
}

void BattleCardView::SetEmpty(bool selected) {
    ShowNoFace(false, selected);
}

void BattleCardView::SetBack(bool selected) {
    ShowNoFace(true, selected);
}

// A back keeps its rarity, while an empty slot loses it and fades to strength 0. Both refuse the
// mouse, yet the callbacks from Bind stay in place for the next card.
void BattleCardView::ShowNoFace(bool back, bool selected) {
    shownCard = 0;
    SetCardId(0);
    SetEffectText({});
    HideUnitStats();
    HideElementBackground();
    HideTribeIcon();
    HideEffectIcons();
    if (!back) HideRarity();
    SetShowsBack(back);
    SetHighlighted(selected);
    ClearMulliganState();
    interactable = false;
    SetStrength(back ? 1 : 0);
    setAcceptedMouseButtons(Qt::NoButton);
}

// Being locked outweighs the cost: a locked card gets 0.6 even if it is affordable. One that is
// merely too dear gets 0.75 and still answers a tap.
void BattleCardView::SetInteractable(bool canInteract, bool affordable) {
    interactable = canInteract;
    SetStrength(!canInteract ? LockedStrength : affordable ? 1 : UnaffordableStrength);
}

} // namespace tessivar
