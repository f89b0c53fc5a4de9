/*
 * Reads the achievement list from its shipped asset and answers lookups over it. Reading rejects
 * empty and repeated ids, so an id leads to one definition. The lookups share one linear search by
 * field and keep the list's order; those for a single achievement take the first match.
 */
#include "backend/progress/AchievementConfigSO.h"

#include "content/data/AssetRecord.h"

namespace tessivar {

namespace {

void ReadAchievement(AssetRecord& record, AchievementDef& def) {
    record.Read("achievementId", def.achievementId);
    record.Read("titleKey", def.titleKey);
    record.Read("descriptionKey", def.descriptionKey);
    record.Read("category", def.category);
    record.Read("condition", def.condition);
    record.Read("targetValue", def.targetValue);
    record.Read("targetStageId", def.targetStageId);
    record.ReadList("rewards", def.rewards, ReadReward);
    record.Read("prerequisiteId", def.prerequisiteId);
}

// Progress and claims are stored by id, so two achievements must never share one.
void ReadConfig(AssetRecord& root, AchievementConfigSO& config) {
    root.ReadList("achievements", config.achievements, ReadAchievement);
    // `GetById` answers the first match, so the second of two definitions with one id gets the
    // other's address back and is rejected.
    for (const auto& def : config.achievements)
        if (def.achievementId.empty() || config.GetById(def.achievementId) != &def)
            root.Reject("achievements", "the id \"" + def.achievementId + "\" is empty or used twice");
}

// The results point into `config.achievements`, so they last only while that list is unchanged.
template <class Field, class Wanted>
std::vector<const AchievementDef*> Where(const AchievementConfigSO& config, Field AchievementDef::*field,
                                         Wanted wanted) {
    std::vector<const AchievementDef*> matches;
    for (const auto& def : config.achievements)
        if (def.*field == wanted) matches.push_back(&def);
    return matches;
}

const AchievementDef* FirstOf(const std::vector<const AchievementDef*>& matches) {
    return matches.empty() ? nullptr : matches.front();
}

} // namespace

bool AchievementDef::IsConditionMet(int progress) const {
    // With a target of 10, a `WinCount` is met at 10 but not at 9. For `FastWin` the target is a
    // limit of turns, not an amount to reach, so a progress of 1 meets it whatever the target.
    return IsProgressBased() && condition != AchievementCondition::FastWin ? progress >= targetValue
                                                                           : progress > 0;
}

const AchievementConfigSO* AchievementConfigSO::Shipped() {
    return LoadShipped(ReadConfig);
}

const AchievementDef* AchievementConfigSO::GetById(std::string_view id) const {
    return FirstOf(Where(*this, &AchievementDef::achievementId, id));
}

// An empty `id` would match the first achievement that has no prerequisite.
const AchievementDef* AchievementConfigSO::GetSuccessor(std::string_view id) const {
    return FirstOf(Where(*this, &AchievementDef::prerequisiteId, id));
}

std::vector<const AchievementDef*> AchievementConfigSO::GetByCategory(AchievementCategory category) const {
    return Where(*this, &AchievementDef::category, category);
}

std::vector<const AchievementDef*> AchievementConfigSO::GetByCondition(AchievementCondition condition) const {
    return Where(*this, &AchievementDef::condition, condition);
}

} // namespace tessivar
