#include "backend/progress/AchievementConfigSO.h"

#include "backend/records/FieldMapping.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace tessivar {

template <>
struct RecordKeys<RewardEntry> {
    static void Visit(auto& reward, auto field) {
        field("type", reward.type);
        field("amount", reward.amount);
        field("cardId", reward.cardId);
    }
};

template <>
struct RecordKeys<AchievementDef> {
    static void Visit(auto& def, auto field) {
        field("achievementId", def.achievementId);
        field("titleKey", def.titleKey);
        field("descriptionKey", def.descriptionKey);
        field("category", def.category);
        field("condition", def.condition);
        field("targetValue", def.targetValue);
        field("targetStageId", def.targetStageId);
        field("rewards", def.rewards);
        field("prerequisiteId", def.prerequisiteId);
    }
};

template <>
struct RecordKeys<AchievementConfigSO> {
    static void Visit(auto& config, auto field) { field("achievements", config.achievements); }
};

namespace {

// Progress and claims are stored by id, so two achievements must never share one.
AchievementConfigSO Parse(std::string_view json) {
    auto config = ReadRecord<AchievementConfigSO>(ValueFromJson(json).Or(ValueMap{}));
    for (const auto& def : config.achievements)
        if (def.achievementId.empty() || config.GetById(def.achievementId) != &def)
            throw std::runtime_error("The id \"" + def.achievementId + "\" is empty or used twice.");
    return config;
}

struct ShippedAchievements {
    ShippedAchievements() {
        const std::string path = std::string(AchievementConfigSO::ResourcesPath) + ".json";
        try {
            if (const auto json = Assets::Current().Read(path)) config = Parse(*json);
        } catch (const std::exception& error) {
            Log::Error("[Achievement] {0} is malformed: {1}", path, error.what());
        }
    }

    std::optional<AchievementConfigSO> config;
};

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
    return IsProgressBased() && condition != AchievementCondition::FastWin ? progress >= targetValue
                                                                           : progress > 0;
}

const AchievementConfigSO* AchievementConfigSO::Shipped() {
    const auto& config = Services::Current().State<ShippedAchievements>().config;
    return config ? &*config : nullptr;
}

const AchievementDef* AchievementConfigSO::GetById(std::string_view id) const {
    return FirstOf(Where(*this, &AchievementDef::achievementId, id));
}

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
