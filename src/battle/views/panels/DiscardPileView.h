#pragma once

#include <array>
#include <vector>

#include "content/cards/CardId.h"
#include "platform/runtime/Log.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleCardView;
class BattleNetGameManager;

// Lists the cards that each player has played and no effect has taken back, as this client saw it happen.
// It must stay active to keep count; only `panelRoot` is shown and hidden. DiscardPile.qml draws it.
class DiscardPileView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, panelRoot);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Button, backgroundButton);
    SCENE_REF(Button, myDiscardTab);
    SCENE_REF(Button, enemyDiscardTab);
    SCENE_REF(Button, openMyDiscardButton);
    SCENE_REF(Button, openEnemyDiscardButton);
    SCENE_REF(ScrollView, scrollView);
    SCENE_REF(Widget, contentParent);
    SCENE_REF(Label, titleText);
    SCENE_REF(Label, countText);
    SCENE_REF(Widget, emptyMessage);
    SCENE_TEMPLATE(BattleCardView, cardItemTemplate);
    // For a card that the catalogue lacks, and for every card when there is no card template.
    SCENE_TEMPLATE(Label, textItemTemplate);
    // Card rows made when the battle starts, so that opening the list makes none until it is longer.
    SCENE_SETTING(int, poolSize) = 25;
    SCENE_SETTING(bool, logEvents) = true;
    SCENE_VALUE(bool, showingMySide, SetShowingMySide);

    void Show();
    void Hide() { panelRoot.SetActive(false); }
    void Toggle();
    void ShowSide(bool showMySide);

    // Sides are the network's, 0 and 1; any other has an empty list.
    void AddToLocalCache(int side, CardId cardId);
    void RemoveFromLocalCache(int side, CardId cardId);
    void ClearLocalCache();
    std::vector<CardId> GetDiscardList(int side) const;

    void DebugPrintAllDiscards() const;
    void DebugPrintPoolStatus() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitializePool();
    void OnCardPlayed(int side, int /*handIndex*/, CardId cardId) { AddToLocalCache(side, cardId); }
    void OnDiscardRemoved(int side, CardId cardId) { RemoveFromLocalCache(side, cardId); }
    void DisplayEmptyMessage() const;
    void RefreshDisplay();
    void DisplayCardItem(CardId cardId);
    // Null without a card template.
    BattleCardView* CreatePoolItem() const;
    BattleCardView* GetPoolItem();
    void ReturnAllToPool();
    // A row whose template made no label is left as it is.
    static void SetItemText(const Label& item, std::string_view text);

    SwitchedLog lines{logEvents, "[DiscardPile] "};
    Lifetime manager;
    std::array<std::vector<CardId>, 2> localDiscardCache;
    // The first `activeCount` are in use.
    std::vector<BattleCardView*> pool;
    std::size_t activeCount = 0;
    std::vector<Label> textRows;
};

} // namespace tessivar
