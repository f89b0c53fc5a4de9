/*
 * Builds the summary by collecting the parts that apply and joining them, with a general label if
 * none does. A free pack with 3 new cards, no duplicates and no dust gives the free label and the
 * new-card count.
 */
#include "meta/shop/PackSummary.h"

#include "backend/economy/GachaSystem.h"
#include "content/text/Loc.h"
#include "platform/runtime/Text.h"

namespace tessivar {

std::string BuildSummaryText(const PackResult& pack) {
    std::vector<std::string> parts;
    if (pack.goldSpent == 0) parts.push_back(Loc::Get("shop.free_label"));
    for (const auto& [key, count] : {std::pair{"shop.new_cards", pack.NewCardCount()},
                                     {"shop.dup_cards", pack.DuplicateCount()},
                                     {"shop.dust_gain", pack.totalDust}})
        if (count > 0) parts.push_back(Loc::Format(key, count));
    return parts.empty() ? Loc::Get("shop.pack_result") : Join(parts, "  ·  ");
}

} // namespace tessivar
