#include "meta/rewards/RewardItemSlot.h"

namespace tessivar {

void RewardItemSlot::Awake() {
    slotButton.OnClick(*this, [this] { OnClicked(info); });
}

void RewardItemSlot::Setup(RewardItemInfo shown) {
    info = std::move(shown);
    iconImage.SetSprite(info.icon);
    amountText.SetText(info.amount >= leastAmountShown ? info.AmountText() : "");
}

void RewardItemSlot::Setup(RewardType type, int amount) {
    auto shown = RewardEntryToInfo({type, amount});
    if (!shown) return;
    shown->amount = amount;
    Setup(std::move(*shown));
}

} // namespace tessivar
