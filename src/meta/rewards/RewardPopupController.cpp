/*
 * Opens and closes the shared popup by scaling a panel inside a root that is switched on first and
 * off last. `view` records what is up: the grid, a detail on its own, or nothing. A tap on a grid
 * cell lays the detail over the grid and leaves `view` at Grid, which is how CloseDetail knows
 * whether to uncover the grid or to close the popup altogether.
 */
#include "meta/rewards/RewardPopupController.h"

#include "content/text/Loc.h"

namespace tessivar {
namespace {

void Grow(const Widget& root, const Widget& window, float seconds) {
    root.SetActive(true);
    // A shrink still running would deactivate the root when it ends, so it has to go before the
    // growth starts.
    window.KillTweens();
    window.SetScale(0);
    Tween(window.Scale(), 1, seconds).SetEase(Ease::OutBack);
}

} // namespace

void RewardPopupController::Awake() {
    panelRoot.SetActive(false);
    detailRoot.SetActive(false);
    closeButton.OnClick(*this, &RewardPopupController::Hide);
    detailCloseButton.OnClick(*this, &RewardPopupController::CloseDetail);
    cells.OnClicked.Subscribe(*this, &RewardPopupController::ShowDetail);
}

void RewardPopupController::ShowWithRewards(std::span<const RewardEntry> rewards,
                                            std::optional<std::string> title) {
    if (rewards.empty()) return;
    view = View::Grid;
    titleText.SetText(title ? *title : Loc::GetOr("reward.popup.title", "Rewards!"));
    cells.Show(rewards, slotTemplate, gridContent);
    Grow(panelRoot, panel, 0.3f);
    detailRoot.SetActive(false);
}

void RewardPopupController::ShowWithTotals(int gold, int dust, int gems, int packs,
                                           std::optional<std::string> title) {
    std::vector<RewardEntry> totals{{RewardType::Gold, gold},
                                    {RewardType::Dust, dust},
                                    {RewardType::Gems, gems},
                                    {RewardType::Pack, packs}};
    // Gold 50, dust 0, gems 5 and packs 0 leave two entries. Four zeros leave none, and
    // ShowWithRewards then returns without touching the popup.
    std::erase_if(totals, [](const RewardEntry& total) { return total.amount <= 0; });
    ShowWithRewards(totals, std::move(title));
}

void RewardPopupController::SetDetailContent(const RewardItemInfo& info) {
    detailIcon.SetSprite(info.icon);
    detailName.SetText(info.name);
    detailAmount.SetText(info.AmountText());
    detailDesc.SetText(info.description);
}

void RewardPopupController::ShowDetail(const RewardItemInfo& info) {
    SetDetailContent(info);
    Grow(detailRoot, detailPanel, 0.2f);
}

void RewardPopupController::ShowDetailOnly(const RewardItemInfo& info) {
    view = View::DetailOnly;
    panelRoot.SetActive(false);
    ShowDetail(info);
}

void RewardPopupController::Hide() {
    // The exchange marks the popup hidden before the shrink has ended, so a second call returns
    // here instead of starting the shrink again.
    if (std::exchange(view, View::Hidden) == View::Hidden) return;
    detailRoot.SetActive(false);
    Shrink(panelRoot, panel, 0.2f);
}

void RewardPopupController::CloseDetail() {
    if (view != View::DetailOnly) return detailRoot.SetActive(false);
    view = View::Hidden;
    Shrink(detailRoot, detailPanel, 0.15f);
}

void RewardPopupController::Shrink(const Widget& root, const Widget& window, float seconds) {
    window.KillTweens();
    // `root` is copied into the callback because the tween outlives this call and the reference
    // may not.
    Tween(window.Scale(), 0, seconds).SetEase(Ease::InBack).OnComplete(*this, [root] {
        root.SetActive(false);
    });
}

} // namespace tessivar
