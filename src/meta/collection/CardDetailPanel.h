#pragma once

#include "content/cards/CardDef.h"
#include "meta/collection/FadingPanel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// One card in full, with the buttons that craft and disenchant it. Neither asks first.
class CardDetailPanel : public tessivar::FadingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    // The dim round the panel.
    SCENE_REF(Button, backgroundButton);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Widget, cardFace);
    SCENE_REF(Label, typeText);
    SCENE_REF(Label, rarityText);
    SCENE_REF(Label, ownedText);
    SCENE_REF(Label, dustBalanceText);
    // Says why crafting is not possible, or that an exchange failed.
    SCENE_REF(Label, refusalText);
    SCENE_REF(Button, craftButton);
    SCENE_REF(Button, disenchantButton);
    // For how long after an exchange a press counts as the second half of a double tap.
    SCENE_SETTING(float, doubleTapSeconds) = 0.35f;
    SCENE_VALUE(int, cardId, SetCardId);
    SCENE_VALUE(int, ownedCount, SetOwnedCount);
    // The marks shown on the card: a unit's play and last-breath effects, then its keywords.
    SCENE_VALUE(QStringList, effectIcons, SetEffectIcons);
    // The tribe's emblem on the card; empty for a spell or a card of no tribe.
    SCENE_VALUE(QString, tribeBadge, SetTribeBadge);
    // What the card's own effects and, for a unit, its unit's do, a line each, as rich text. Empty for a card
    // whose only effect is summoning.
    SCENE_VALUE(QString, effectText, SetEffectText);

    Event<int> OnCardCrafted;
    Event<int> OnCardDisenchanted;

    // Looks the card up, and shows it as the next does.
    void Show(int card, int owned);
    // Shows the definition as given.
    void Show(const CardDef& card, int owned);
    void UpdateOwnedCount(int newCount);

private:
    enum class Exchange { Craft, Disenchant };

    void Awake() override;
    void RefreshDisplay();
    void RefreshButtons();
    void RefreshDustBalance();
    void ApplyTribeBadge();
    void OnBackgroundClicked() { Hide(); }
    void OnCloseClicked() { Hide(); }
    void OnCraftClicked() { ExchangeAsync(Exchange::Craft); }
    void OnDisenchantClicked() { ExchangeAsync(Exchange::Disenchant); }
    Task<> ExchangeAsync(Exchange exchange);
    void Announce(Exchange exchange, const CardDef& card);

    bool isBusy = false;
    // What is shown; `cardId` is its identifier.
    CardDef shown;
};

} // namespace tessivar
