#pragma once

#include "meta/rewards/RewardSlots.h"

namespace tessivar {

// The popup that every reward-bearing screen shares: a titled grid of rewards, and a view of one of them.
class RewardPopupController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // A root is shown and hidden with its dim; its panel grows and shrinks.
    SCENE_REF(Widget, panelRoot);
    SCENE_REF(Widget, panel);
    SCENE_REF(Label, titleText);
    SCENE_REF(Widget, gridContent);
    SCENE_TEMPLATE(RewardItemSlot, slotTemplate);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Widget, detailRoot);
    SCENE_REF(Widget, detailPanel);
    SCENE_REF(Picture, detailIcon);
    SCENE_REF(Label, detailName);
    SCENE_REF(Label, detailAmount);
    SCENE_REF(Label, detailDesc);
    SCENE_REF(Button, detailCloseButton);

    // Both do nothing without a reward. The default title is "Rewards!".
    void ShowWithRewards(std::span<const RewardEntry> rewards, std::optional<std::string> title = {});
    void ShowWithTotals(int gold, int dust, int gems, int packs, std::optional<std::string> title = {});
    void ShowDetail(const RewardItemInfo& info);
    void ShowDetailOnly(const RewardItemInfo& info);
    void Hide();
    bool IsShowing() const { return view != View::Hidden; }

private:
    enum class View { Hidden, Grid, DetailOnly };

    void Awake() override;
    void SetDetailContent(const RewardItemInfo& info);
    void CloseDetail();
    void Shrink(const Widget& root, const Widget& window, float seconds);

    RewardSlots cells;
    View view = View::Hidden;
};

} // namespace tessivar
