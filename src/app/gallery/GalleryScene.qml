import QtQuick
import Tessivar.App
import Tessivar.Ui

// For developers: the whole kit, every card and every sprite. See docs/kit.md.
Item {
    anchors.fill: parent

    GalleryCatalogue { id: catalogue }

    Page {
        objectName: "gallery"
        title: "Gallery"
        backButton.visible: false
        headerItems: [
            Tabs { id: tabs; objectName: "gallery.tabs"; model: ["Kit", "Cards", "Sprites", "Backdrop"] },
            CurrencyPill { text: "1,250" },
            CurrencyPill { text: "80"; sprite: "Rewards/Dust" },
            SecondaryButton { objectName: "gallery.language"; text: "English · 한국어"; onClicked: catalogue.switchLanguage() }
        ]

        GalleryControls {
            anchors.fill: parent
            visible: tabs.currentIndex === 0
            onModalWanted: modal.visible = true
            onConfirmWanted: confirm.visible = true
        }
        GalleryCards { anchors.fill: parent; visible: tabs.currentIndex === 1; cards: catalogue.cards() }
        GallerySprites {
            anchors.fill: parent
            visible: tabs.currentIndex === 2
            model: [...catalogue.sprites(), "UI/Emblem", "Fx/Glow@Gold", "Fx/Spark@Gold", "Fx/Mote@Gold", "Fx/Ring@Water",
                    "Fx/Rays@Light", "Fx/RuneCircle@Dark"]
        }
        NightBackdrop { anchors.margins: -Theme.gap; visible: tabs.currentIndex === 3 }
    }

    Modal {
        id: modal
        objectName: "gallery.modal"
        visible: false
        title: "A modal window"
        panelWidth: 1400
        panelHeight: 620
        closeButton.onClicked: modal.visible = false
        dim.onClicked: modal.visible = false

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            CardFace { cardId: 110; highlighted: true }
            CardFace { unitType: 143; attack: 9; attackColor: Theme.good; hitPoints: 1; hitPointsColor: Theme.bad }
            CardFace { cardId: 1001; cached: true; rotation: 4; opacity: 0.75 }
            CardBack {}
        }
    }
    ConfirmDialog {
        id: confirm
        objectName: "gallery.dialog"
        visible: false
        title: "Delete deck"
        message: "This deck will be gone for good.\nDo you want to delete it?"
        dangerous: true
        confirmButton.onClicked: confirm.visible = false
        cancelButton.onClicked: confirm.visible = false
    }
}
