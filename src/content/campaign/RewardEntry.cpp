/*
 * Writes a reward as log text and fills one from a content record.
 */
#include "content/campaign/RewardEntry.h"

#include "content/data/AssetRecord.h"
#include "platform/runtime/Format.h"

namespace tessivar {

std::string RewardEntry::ToString() const {
    // A profile icon takes the second form, with its amount and not its identifier.
    return type == RewardType::Card ? Format("Card #{0}", cardId) : Format("{0} ×{1}", type, amount);
}

void ReadReward(AssetRecord& record, RewardEntry& reward) {
    record.Read("type", reward.type);
    record.Read("amount", reward.amount);
    record.Read("cardId", reward.cardId);
}

} // namespace tessivar
