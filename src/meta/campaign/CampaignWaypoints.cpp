/*
 * Fills in chapter nodes and the waypoint base they build on, and passes clicks on with the
 * place's identifier. Setup writes the chapter's own values first, then hands the common ones to
 * Show.
 */
#include "meta/campaign/CampaignWaypoints.h"

#include "backend/progress/CampaignManager.h"
#include "meta/campaign/CampaignTexts.h"

namespace tessivar {

void CampaignWaypoint::Awake() {
    button.OnClick(*this, [this] { OnClicked(FromQt(placeId)); });
}

void CampaignWaypoint::Show(std::string_view id, std::string_view name, int stars, bool isUnlocked,
                            bool isCurrent) {
    SetPlaceId(ToQt(id));
    SetTitle(ToQt(name));
    SetFilledStars(std::min(stars, CampaignManager::StarsPerStage));
    SetUnlocked(isUnlocked);
    // A locked place is not marked as the next one, even when the caller says so.
    SetCurrent(isUnlocked && isCurrent);
    button.SetInteractable(isUnlocked);
    SetActive(true);
}

void ChapterNodeUI::Setup(std::string_view chapterId, Element element, int stars, int maxStars,
                          bool isUnlocked, bool isCurrent, bool isCleared) {
    SetElementName(ToQt(EnumName(element)));
    SetElementIcon(GetElementSprite(element));
    SetCleared(isCleared);
    starsText.SetText(Format("* {0}/{1}", stars, maxStars));
    // Integer division drops the remainder: 11 stage stars fill 2 chapter stars, 12 fill 3. The
    // test for cleared matters for the last chapter, which IsCurrentChapter still names when all
    // are cleared.
    Show(chapterId, ChapterTitle(Format("campaign.{0}.title", chapterId), chapterId),
         stars / STAGE_STARS_PER_CHAPTER_STAR, isUnlocked, isCurrent && !isCleared);
}

QString ChapterNodeUI::GetElementSprite(Element element) {
    switch (element) {
    case Element::Light:
    case Element::Dark:
    case Element::Water:
    case Element::Fire:
    case Element::Nature: return ToQt("Elements/" + std::string(EnumName(element)));
    default: return {};
    }
}

} // namespace tessivar
