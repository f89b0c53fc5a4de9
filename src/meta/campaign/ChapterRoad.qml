import QtQuick
import Tessivar.Meta
import Tessivar.Ui

// A chapter's stages along a road through its landscape.
ChapterDetailPanel {
    id: chapter

    component Stop: StageMedallion {
        property real across
        property real down

        x: parent.width * across - width / 2
        y: parent.height * down - height / 2
    }

    anchors.fill: parent
    visible: false
    stageSlots: [first, second, third, fourth]
    chapterTitleText: page.titleLabel
    chapterStarsText: stars
    backButton: page.backButton

    Page {
        id: page
        objectName: "campaign.chapter"
        backdrop: "Elements/Backgrounds/" + (chapter.elementName || "None")
        headerItems: CurrencyPill { id: stars; objectName: "campaign.chapter.stars"; sprite: "Stars/Filled" }

        Motes { anchors.fill: parent; tone: chapter.elementName && chapter.elementName !== "None" ? chapter.elementName : "Gold" }
        MapTrail { from: first.centre; to: second.centre; bow: -70; open: second.unlocked; visible: second.visible }
        MapTrail { from: second.centre; to: third.centre; bow: -110; open: third.unlocked; visible: third.visible }
        MapTrail { from: third.centre; to: fourth.centre; bow: -70; open: fourth.unlocked; visible: fourth.visible }
        Stop { id: first; across: 0.13; down: 0.68 }
        Stop { id: second; across: 0.36; down: 0.4 }
        Stop { id: third; across: 0.61; down: 0.68 }
        Stop { id: fourth; across: 0.86; down: 0.34; boss: true }
    }
}
