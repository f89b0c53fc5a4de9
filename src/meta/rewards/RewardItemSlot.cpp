#include "meta/rewards/RewardItemSlot.h"

#include "platform/runtime/Format.h"

namespace tessivar {

void RewardItemSlot::Awake() {
    slotButton.OnClick(*this, [this] { OnClicked(info); });
}

void RewardItemSlot::Setup(RewardItemInfo shown) {
    info = std::move(shown);
    iconImage.SetSprite(info.icon);
    amountText.SetText(info.amount >= leastAmountShown ? info.AmountText() : "");
}

// The kind's own name, and its sprite; a kind without one of its own shows gold's.
void RewardItemSlot::Setup(RewardType type, int amount) {
    const auto kind = RewardEntryToInfo({type, amount});
    const auto gold = RewardEntryToInfo({RewardType::Gold, amount});
    const auto name = Format("{0}", type);
    Setup({.name = name,
           .description = Format("{0} x{1}", name, amount),
           .icon = type == RewardType::ProfileIcon || !kind ? gold->icon : kind->icon,
           .amount = amount});
}

} // namespace tessivar
