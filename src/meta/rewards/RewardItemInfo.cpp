/*
 * Turns a reward entry into the texts, icon and amount shown to the player. RewardEntryToInfo
 * reads them from a table indexed by the reward's type, and FallbackInfo reduces its result to a
 * name and an amount.
 */
#include "meta/rewards/RewardItemInfo.h"

#include "content/text/Loc.h"

namespace tessivar {
namespace {

// The key looks up the localized name and, with ".desc" added, the description; name and
// description here are the fallbacks for missing texts.
struct Kind {
    const char *key, *name, *description, *icon;
};

// In the order of RewardType.
constexpr Kind Kinds[] = {
    {"reward.gold", "Gold", "Used to buy packs", "Rewards/Gold"},
    {"reward.dust", "Dust", "Used to craft cards", "Rewards/Dust"},
    {"reward.gems", "Gems", "Premium currency", "Rewards/Gems"},
    {"reward.packs", "Pack", "Card Pack", "Rewards/Pack"},
    {"reward.card", "Card", "New card", "Rewards/Card"},
    {"reward.icon", "Profile Icon", "New profile icon", "Rewards/ProfileIcon"},
};

} // namespace

std::optional<RewardItemInfo> RewardEntryToInfo(const RewardEntry& entry) {
    // A negative type becomes a huge unsigned index, so the one comparison below rejects values
    // beyond either end of the table.
    const auto index = static_cast<std::size_t>(entry.type);
    if (index >= std::size(Kinds)) return std::nullopt;
    const auto& kind = Kinds[index];
    RewardItemInfo info{Loc::GetOr(kind.key, kind.name),
                        Loc::GetOr(Format("{0}.desc", kind.key), kind.description), kind.icon, entry.amount};
    // Cards and profile icons count as one whatever amount the entry carries.
    if (entry.type == RewardType::Card || entry.type == RewardType::ProfileIcon) info.amount = 1;
    if (entry.type == RewardType::Card) info.name = Format("Card #{0}", entry.cardId);
    return info;
}

RewardItemInfo FallbackInfo(const RewardEntry& entry) {
    auto info = RewardEntryToInfo(entry).value_or(RewardItemInfo{.name = "???"});
    // A row this small calls a profile icon just an icon.
    if (entry.type == RewardType::ProfileIcon) info.name = Loc::GetOr("reward.icon.short", "Icon");
    // Takes the amount from the entry itself, so the fixed 1 for cards and icons does not apply
    // here.
    return {.name = std::move(info.name), .amount = entry.amount};
}

std::string RewardItemInfo::AmountText() const {
    return Format("x{0:N0}", amount);
}

} // namespace tessivar
