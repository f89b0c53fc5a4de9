/*
 * Shows one card with its texts, marks, owned count and dust balance, and trades dust for copies
 * or copies for dust. `Show` stores the definition, then `UpdateOwnedCount` redraws everything
 * from `shown`, `ownedCount` and the player's profile. Both exchange buttons lead to
 * `ExchangeAsync`, which checks the count, waits for the player's data, redraws and reports the
 * outcome. `isBusy` covers the request and a short pause after it, so exchanges never overlap.
 */
#include "meta/collection/CardDetailPanel.h"

#include "backend/player/UserDataManager.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/RarityHelper.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "meta/collection/TraitTexts.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

// Only a unit's card is marked. A play mark stands for the effects on play, not those on being summoned.
QStringList EffectIconsOf(const CardDef& card) {
    constexpr qsizetype shown = 3;
    QStringList icons;
    const auto add = [&](const char* sprite) {
        // Several effects with the same trigger share one mark.
        if (!icons.contains(sprite)) icons.append(sprite);
    };
    if (!card.IsSummonCard()) return icons;
    const int unit = card.SummonUnitType();
    for (const auto& effect : CardEffectsOf(card)) {
        if (effect.trigger == EffectTrigger::OnDeath) add("Effects/Testament");
        if (effect.trigger == EffectTrigger::OnPlay) add("Effects/Play");
    }
    if (UnitContent::HasTaunt(unit)) add("Effects/Taunt");
    if (UnitContent::HasCharge(unit)) add("Effects/Charge");
    if (UnitContent::HasStealth(unit)) add("Effects/Stealth");
    // The order of adding is the order of importance: a unit with a death effect, a play effect,
    // taunt and charge loses the charge mark.
    return icons.mid(0, shown);
}

int Dust() {
    const auto* profile = UserDataManager::CurrentProfile();
    // Without a profile the balance reads zero, and any card with a positive cost shows as too
    // dear.
    return profile ? profile->dust : 0;
}

} // namespace

void CardDetailPanel::Awake() {
    backgroundButton.OnClick(*this, &CardDetailPanel::OnBackgroundClicked);
    closeButton.OnClick(*this, &CardDetailPanel::OnCloseClicked);
    craftButton.OnClick(*this, &CardDetailPanel::OnCraftClicked);
    disenchantButton.OnClick(*this, &CardDetailPanel::OnDisenchantClicked);
}

void CardDetailPanel::Show(int card, int owned) {
    const auto& found = CardContent::Get(card);
    // An invalid card is logged and leaves the panel showing what it did before.
    if (!found.IsValid()) return Log::Error("[CardDetailPanel] Invalid cardId: {0}", card);
    Show(found, owned);
}

void CardDetailPanel::Show(const CardDef& card, int owned) {
    // Stored before `UpdateOwnedCount`, whose refreshes read the card from here.
    shown = card;
    SetCardId(card.cardId);
    UpdateOwnedCount(owned);
    ShowAnimation();
}

void CardDetailPanel::UpdateOwnedCount(int newCount) {
    // Comes first, as both the owned text and the buttons are worked out from `ownedCount`.
    SetOwnedCount(newCount);
    RefreshDisplay();
    RefreshButtons();
    RefreshDustBalance();
}

void CardDetailPanel::RefreshDisplay() {
    const auto& card = shown;
    typeText.SetText(TypeLineOf(card));
    SetEffectIcons(EffectIconsOf(card));
    SetEffectText(ToQt(CardEffectText(card)));
    rarityText.SetText(GetRarityString(card.rarity));
    ownedText.SetText(Loc::Format("card.owned", ownedCount));
    ApplyTribeBadge();
}

void CardDetailPanel::ApplyTribeBadge() {
    // The test for a summoning card comes before the tribe, so a spell gets no emblem whatever its
    // tribe says.
    const bool badged = shown.IsSummonCard() && shown.tribe != Tribe::None;
    SetTribeBadge(badged ? ToQt("Tribes/" + std::string(EnumName(shown.tribe))) : QString());
}

void CardDetailPanel::RefreshButtons() {
    const Rarity rarity = shown.rarity;
    const int dust = Dust();
    const int cost = RarityHelper::GetCraftCost(rarity);
    const int limit = RarityHelper::GetMaxCopies(rarity);
    const bool hasRoom = ownedCount < limit;

    // With a limit of 3, 2 owned, a cost of 100 and 60 dust, the button is disabled and the
    // refusal text gives the missing 40. With 3 owned, the button itself states the limit and the
    // refusal is empty.
    craftButton.SetInteractable(hasRoom && dust >= cost);
    craftButton.SetText(hasRoom ? Loc::Format("card.craft", cost) : Loc::Format("card.craft_max", limit));
    refusalText.SetText(hasRoom && dust < cost ? Loc::Format("card.dust_short", cost - dust) : "");
    disenchantButton.SetActive(ownedCount > 0);
    disenchantButton.SetText(Loc::Format("card.disenchant", RarityHelper::GetDisenchantValue(rarity)));
}

void CardDetailPanel::RefreshDustBalance() {
    dustBalanceText.SetText(Loc::Format("card.dust_balance", Dust()));
}

Task<> CardDetailPanel::ExchangeAsync(Exchange exchange) {
    if (isBusy || !IsShowing()) co_return;
    const bool crafts = exchange == Exchange::Craft;
    // A copy, because `shown` may change during the wait while the report must name the card
    // exchanged.
    const CardDef card = shown;
    if (const int limit = RarityHelper::GetMaxCopies(card.rarity); crafts && ownedCount >= limit)
        co_return Log::Info("[CardDetailPanel] Already at max ({0}) for {1}", limit, card.name);
    if (!crafts && ownedCount <= 0) co_return;
    isBusy = true;
    auto& player = UserDataManager::Instance();
    // Runs before the wait, so `cardId` and the copied rarity still belong to the same card.
    auto operation =
        crafts ? player.CraftCardAsync(cardId, card.rarity) : player.DisenchantCardAsync(cardId, card.rarity);
    const bool done = co_await operation;

    // The player may have gone on to another card meanwhile.
    UpdateOwnedCount(player.GetOwnedCardCount(cardId));
    if (done) {
        Announce(exchange, card);
    } else {
        // Must follow `UpdateOwnedCount`, because `RefreshButtons` rewrites this text.
        refusalText.SetText(Loc::Get("card.exchange_failed"));
        Log::Warning("[CardDetailPanel] Failed to {0} {1}", crafts ? "craft" : "disenchant", card.name);
    }
    // The buttons are already redrawn, but `isBusy` stays set for this pause, so the second tap of
    // a double tap does not trade another copy.
    co_await RealSeconds(doubleTapSeconds);
    isBusy = false;
}

// Works from the card passed in, not from `shown`, so the event and the log name the card
// exchanged even if another is on display by now.
void CardDetailPanel::Announce(Exchange exchange, const CardDef& card) {
    const bool crafted = exchange == Exchange::Craft;
    AudioManager::Play(crafted ? SFXType::Reward : SFXType::CardDiscard);
    // The face swells for a craft and shrinks for a disenchant, for as long as further presses are
    // ignored.
    Tween::Punch(cardFace.Scale(), crafted ? 0.08f : -0.08f, doubleTapSeconds, 6, 0.5f);
    (crafted ? OnCardCrafted : OnCardDisenchanted)(card.cardId);
    Log::Info("[CardDetailPanel] {0} {1} for {2} dust", crafted ? "Crafted" : "Disenchanted", card.name,
              crafted ? RarityHelper::GetCraftCost(card.rarity)
                      : RarityHelper::GetDisenchantValue(card.rarity));
}

} // namespace tessivar
