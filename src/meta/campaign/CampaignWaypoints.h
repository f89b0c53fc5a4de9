#pragma once

#include "content/cards/CardTraits.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A place to go on a campaign map. The scene draws its stars, its lock and its marker from these values.
class CampaignWaypoint : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, button);
    SCENE_VALUE(QString, placeId, SetPlaceId);
    SCENE_VALUE(QString, title, SetTitle);
    SCENE_VALUE(int, filledStars, SetFilledStars);
    SCENE_VALUE(bool, unlocked, SetUnlocked);
    // Where the player is to go next.
    SCENE_VALUE(bool, current, SetCurrent);

    // With the chapter's or the stage's identifier.
    Event<const std::string&> OnClicked;

protected:
    void Show(std::string_view id, std::string_view name, int stars, bool isUnlocked, bool isCurrent);

private:
    void Awake() override;
};

// A chapter's region on the world map.
class ChapterNodeUI : public tessivar::CampaignWaypoint {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int STAGE_STARS_PER_CHAPTER_STAR = 4;

    SCENE_REF(Label, starsText);
    SCENE_VALUE(QString, elementName, SetElementName);
    SCENE_VALUE(QString, elementIcon, SetElementIcon);
    SCENE_VALUE(bool, cleared, SetCleared);

    void Setup(std::string_view chapterId, Element element, int stars, int maxStars, bool isUnlocked,
               bool isCurrent, bool isCleared);
    // Empty for a chapter of no element.
    static QString GetElementSprite(Element element);
};

// A stage on its chapter's road.
class StageSlotUI : public tessivar::CampaignWaypoint {
    Q_OBJECT
    QML_ELEMENT

public:
    void Setup(std::string_view stageId, std::string_view displayName, int stars, bool isUnlocked,
               bool isCurrent) {
        Show(stageId, displayName, stars, isUnlocked, isCurrent);
    }
};

} // namespace tessivar
