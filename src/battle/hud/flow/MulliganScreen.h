#pragma once

#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

#include <map>
#include <set>

namespace tessivar {

class BattleCardView;

// The opening hand, in which the player marks the cards to replace. It starts hidden; Mulligan.qml draws it.
class MulliganScreen : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mulliganConfirmButton);
    SCENE_REF(Label, mulliganTimerText);
    SCENE_REF(Label, mulliganGuideText);
    SCENE_REF(Widget, mulliganCardRoot);
    SCENE_TEMPLATE(BattleCardView, cardTemplate);
    // The player's own choice has been carried out, and the opponent's is awaited.
    SCENE_VALUE(bool, done, SetDone);

    void ShowMulliganUI(bool alreadyDone);
    void HideMulliganUI();
    // Shows the kept and the new cards, and takes no more taps.
    void Complete();
    void RefreshMulliganCardsFromHand();
    // Marks nothing: a card is marked or unmarked by its own tap.
    void ToggleMulliganCardSelection(int) {}

private:
    void Awake() override;

    Routine UpdateMulliganTimer();
    Routine EnsureHandForMulligan();
    Routine RetrySpawnMulliganCards();
    Routine UpdateMulliganCardsAfterSwap();
    void SpawnMulliganCards();
    void ClearMulliganCards();
    void RefreshMulliganCards();
    void OnMulliganCardClicked(int slot);
    void OnMulliganConfirmClicked();
    void LockChoice();

    // By hand slot.
    std::map<int, BattleCardView*> cardViews;
    std::set<int> selectedSlots;
    bool isChoosing = false;
    bool isRetrying = false;
};

} // namespace tessivar
