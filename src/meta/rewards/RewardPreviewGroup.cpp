/*
 * Keeps a list of rewards, builds preview buttons for them through RewardSlots and hands a tapped
 * one to the popup's detail view. HasRewards speaks of the list, not of the buttons that were
 * made.
 */
#include "meta/rewards/RewardPreviewGroup.h"

#include "meta/rewards/RewardPopupController.h"
#include "platform/runtime/Log.h"

namespace tessivar {

void RewardPreviewGroup::Awake() {
    buttons.OnClicked.Subscribe(*this, [this](const RewardItemInfo& info) {
        if (rewardPopup)
            rewardPopup->ShowDetailOnly(info);
        else
            Log::Warning("[RewardPreviewGroup] rewardPopup null — ShowDetailOnly 불가");
    });
}

void RewardPreviewGroup::SetRewards(std::vector<RewardEntry> rewards) {
    Clear();
    currentRewards = std::move(rewards);
    if (!HasRewards()) {
        if (hideWhenEmpty) SetActive(false);
        return;
    }
    SetActive(true);
    if (!buttonTemplate) return Log::Warning("[RewardPreviewGroup] The button template is missing");
    std::span<const RewardEntry> shown = currentRewards;
    // With six rewards and a limit of 4, the first four are offered for buttons and currentRewards
    // still holds six.
    if (maxButtons > 0 && std::ssize(shown) > maxButtons)
        shown = shown.first(static_cast<std::size_t>(maxButtons));
    // A reward that RewardEntryToInfo cannot describe gets no button, while the fallback gives an
    // info for each. The choice is made here, so a later SetRewardPopup does not rebuild the
    // buttons.
    RewardSlots::Describe describe = RewardEntryToInfo;
    if (!rewardPopup) describe = [](const RewardEntry& entry) { return std::optional(FallbackInfo(entry)); };
    buttons.Show(shown, buttonTemplate, container ? container : Self(), describe);
}

void RewardPreviewGroup::Clear() {
    buttons.Clear();
    currentRewards.clear();
}

void RewardPreviewGroup::SetRewardPopup(RewardPopupController* popup) {
    rewardPopup = popup;
}

} // namespace tessivar
