#pragma once

#include <optional>

#include "backend/progress/AchievementConfigSO.h"
#include "meta/achievements/AchievementItemUI.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"

namespace tessivar {

// Lists the visible achievements by category, the claimable ones first, and claims them.
class AchievementPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // "All", and then the categories in their order.
    SCENE_REF(Dropdown, tabs);
    SCENE_REF(Widget, contentRoot);
    SCENE_TEMPLATE(AchievementItemUI, rowTemplate);
    SCENE_REF(ScrollView, scrollRect);
    SCENE_REF(Label, headerText);
    SCENE_REF(Label, progressSummaryText);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Link<RewardPopupController>, rewardPopup);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // No category is all of them.
    void SetFilter(std::optional<AchievementCategory> filter);

    Event<> OnClosed;

private:
    void Awake() override;
    void OnEnable() override;

    void RefreshList();
    void RefreshRow(const std::string& achievementId);
    void UpdateHeader();
    int TabIndex() const { return currentFilter ? static_cast<int>(*currentFilter) + 1 : 0; }
    Task<> ClaimAsync(std::string achievementId);

    std::optional<AchievementCategory> currentFilter;
    std::vector<AchievementItemUI*> spawnedItems;
};

} // namespace tessivar
