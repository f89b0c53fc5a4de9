#pragma once

#include "backend/economy/GachaSystem.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

// One card of a pack that is being opened: its back, and then its face with what it is worth.
class GachaCardSlot : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, button);
    SCENE_REF(Widget, backRoot);
    SCENE_REF(Widget, frontRoot);
    SCENE_REF(Picture, rarityGlow);
    SCENE_REF(Widget, newBadge);
    SCENE_REF(Label, statusText);
    SCENE_SETTING(QColor, borderCommon) = ToQt(Color{0.6f, 0.6f, 0.6f, 1});
    SCENE_SETTING(QColor, borderRare) = ToQt(Color{0.2f, 0.5f, 1, 1});
    SCENE_SETTING(QColor, borderEpic) = ToQt(Color{0.7f, 0.3f, 0.9f, 1});
    SCENE_SETTING(QColor, borderLegendary) = ToQt(Color{1, 0.8f, 0.2f, 1});
    // What the face shows: the card, and the name of the rarity that was rolled.
    SCENE_VALUE(int, cardId, SetCardId);
    SCENE_VALUE(QString, rarityName, SetRarityName);
    SCENE_VALUE(QString, gemSprite, SetGemSprite);
    SCENE_VALUE(QColor, borderColor, SetBorderColor);
    // What the card's effects do, as the card detail panel says it.
    SCENE_VALUE(QString, effectText, SetEffectText);

    // Face down, without a card, and not tappable.
    void Initialize(int index);
    void SetCardResult(const GachaCardResult& result);
    void SetInteractable(bool interactable) { button.SetInteractable(interactable); }
    void ShowBack();
    // A card that the catalogue lacks stays face down.
    void ShowFront();
    void PlayEpicEffect();
    void PlayLegendaryEffect();

    int SlotIndex() const { return slotIndex; }
    bool IsRevealed() const { return isRevealed; }
    const GachaCardResult& CardResult() const { return cardResult; }
    static Color GetGlowColor(Rarity rarity);
    // Common's for a rarity of no gem of its own.
    static QString GetGemSprite(Rarity rarity);
    // Common's for a rarity of no colour of its own.
    QColor GetBorderColor(Rarity rarity) const;

    Event<int /*slot index*/> OnClicked;

private:
    void Awake() override;
    void ShowStatus();
    void HideStatus();

    int slotIndex = 0;
    bool isRevealed = false;
    GachaCardResult cardResult;
};

} // namespace tessivar
