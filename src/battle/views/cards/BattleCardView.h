#pragma once

#include <QStringList>

#include <functional>
#include <string>

#include "content/cards/CardTraits.h"
#include "ui/widgets/PointerArea.h"

namespace tessivar {

struct CardDef;

// One card of a hand, the mulligan or the discard list: a face, a back or nothing. BattleCard.qml draws it.
class BattleCardView : public tessivar::PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float LongPressThreshold = 0.4f;

    explicit BattleCardView(QQuickItem* parent = nullptr);

    // Any callback may be empty. A long press works on a card that cannot be tapped too, and is no tap.
    void Bind(int slotIndex, std::function<void(int)> onClick, std::function<void(int)> onLongPress = {},
              std::function<void()> onLongPressRelease = {});

    void SetCard(const CardDef& def, bool selected, bool canInteract, bool affordable);
    void SetCardForMulligan(const CardDef& def, bool mulliganSelected);
    void SetEmpty(bool selected);
    void SetBack(bool selected);
    void SetInteractable(bool canInteract, bool affordable);
    bool IsInteractable() const { return interactable; }

    // What the card does, one effect a line: the card's own, then those of the unit it summons.
    static std::string GetEffectDescription(const CardDef& def);
    // The parts of a face, each also for use alone.
    void ApplyElementBackground(Element element);
    void HideElementBackground() { SetElementBackground("None"); }
    void ApplyTribeIcon(Tribe tribe);
    void HideTribeIcon() { SetTribeIcon({}); }
    // Play and Testament, once each, then the unit's Taunt, Charge and Stealth; three at most.
    void ApplyEffectIcons(const CardDef& def);
    void HideEffectIcons() { SetEffectIcons({}); }
    void ShowUnitStats(const CardDef& def);
    void HideUnitStats();
    void ApplyRarity(Rarity rarity);
    void HideRarity() { SetRarity("Common"); }

    void ClearMulliganState() { SetMulliganSelected(false); }
    bool IsMulliganSelected() const { return mulliganSelected; }
    // What takes the card's taps and presses: the card itself.
    PointerArea& Button() { return *this; }
    SCENE_VALUE(bool, mulliganSelected, SetMulliganSelected);

    // 0 while it shows no face.
    SCENE_VALUE(int, cardId, SetCardId);
    // Rich text, with a line break between effects.
    SCENE_VALUE(QString, effectText, SetEffectText);
    // An element's name; "None" for the plain background.
    SCENE_VALUE(QString, elementBackground, SetElementBackground);
    // A tribe's name; empty while no tribe is shown.
    SCENE_VALUE(QString, tribeIcon, SetTribeIcon);
    SCENE_VALUE(QStringList, effectIcons, SetEffectIcons);
    // -1 while no stats are shown.
    SCENE_VALUE(int, attack, SetAttack);
    SCENE_VALUE(int, hitPoints, SetHitPoints);
    SCENE_VALUE(QString, rarity, SetRarity);
    SCENE_VALUE(bool, showsBack, SetShowsBack);
    SCENE_VALUE(bool, highlighted, SetHighlighted);
    // How strongly it is drawn, by whether it can be played. Its opacity is left to animations.
    SCENE_VALUE(float, strength, SetStrength);
    // How far to the right the next card of a fan lies; 0 without one.
    SCENE_VALUE(float, neighbourDistance, SetNeighbourDistance);
    // Whether it has moved, turned, grown or faded in the last moments. Its face is one picture meanwhile.
    SCENE_VALUE(bool, moving, SetMoving);

private:
    void Awake() override;
    void Update() override;
    void Moved();
    void ShowNoFace(bool back, bool selected);
    void ShowFace(const CardDef& def);

    struct Binding {
        int slotIndex = -1;
        std::function<void(int)> onClick, onLongPress;
        std::function<void()> onLongPressRelease;
    } binding;
    // The card on the face, drawn again in a new language.
    int shownCard = 0;
    bool interactable = false;
    bool longPressTriggered = false;
    float stillSeconds = 0;
};

} // namespace tessivar
