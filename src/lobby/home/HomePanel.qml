import QtQuick
import Tessivar.Lobby
import Tessivar.Meta
import Tessivar.Ui

// The lobby's main panel. The controller wires its buttons.
PlayerSummary {
    id: home

    property alias profileButton: profile
    property alias campaignButton: campaign
    property alias battleButton: battle
    property alias decksButton: decks
    property alias shopButton: shop
    property alias achievementsButton: achievements
    property alias achievementBadge: achievementBadge
    property alias mailButton: mail
    property alias mailBadge: mailBadge
    property alias settingsButton: settings
    property alias leaderboardButton: leaderboard
    property alias myStatsButton: myStats
    property alias quickMatchButton: quickMatch
    property alias cancelMatchButton: cancelMatch
    // A match is starting somewhere in the lobby.
    property bool busy

    anchors.fill: parent
    Component.onCompleted: NoticePlace.offer(noticeRoom)
    Component.onDestruction: NoticePlace.withdraw(noticeRoom)

    NightBackdrop {}

    TapArea {
        id: profile
        objectName: "lobby.profile"
        x: Theme.margin
        y: 28
        width: Math.max(420, name.implicitWidth + 200)
        height: 136

        Box {
            anchors { fill: parent; leftMargin: 40; topMargin: 12; bottomMargin: 12 }
            color: Qt.alpha(Theme.well, 0.85)
            borderColor: Theme.goldDeep
        }
        Portrait { width: parent.height; sprite: home.iconSprite }
        Label { id: name; objectName: "lobby.name"; x: 156; y: 24; text: home.playerName; size: Theme.fontLarge; bold: true }
        Picture { id: crest; x: 152; y: 68; width: 46; height: width; sprite: home.rankSprite }
        Label {
            objectName: "lobby.rank"
            anchors { left: crest.right; leftMargin: 8; verticalCenter: crest.verticalCenter }
            text: home.rankName
            size: 26
            color: Theme.gold
        }
    }

    // Where a notice over the lobby stands: in the top bar, between the player and the purse. A second one
    // stands under the purse, over the backdrop beside the modes.
    NoticeRoom {
        id: noticeRoom
        anchors { left: profile.right; right: purse.left; leftMargin: Theme.gap; rightMargin: Theme.gap; top: profile.top; bottom: profile.bottom }
        spare: spareRoom
    }
    Item {
        id: spareRoom
        anchors { left: modes.right; right: purse.right; leftMargin: Theme.gap; top: profile.bottom; topMargin: Theme.gap }
        height: profile.height
    }
    Row {
        id: purse
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: profile.verticalCenter }
        height: 104
        spacing: Theme.gap

        CurrencyPill { objectName: "lobby.gold"; y: 18; sprite: "Rewards/Gold"; text: home.gold }
        CurrencyPill { objectName: "lobby.dust"; y: 18; sprite: "Rewards/Dust"; text: home.dust }
        CurrencyPill { objectName: "lobby.gems"; y: 18; sprite: "Rewards/Gems"; text: home.gems }
        IconButton {
            id: mail
            objectName: "lobby.mail"
            width: 104
            sprite: "Icons/envelope@Gold"

            Badge { id: mailBadge; objectName: "lobby.mail.badge"; anchors { right: parent.right; top: parent.top; margins: -6 } visible: false }
        }
        IconButton { id: settings; objectName: "lobby.settings"; width: 104; sprite: "Icons/cog@Gold" }
    }

    Row {
        id: modes
        anchors { left: parent.left; leftMargin: 110 + (parent.width - 1920) / 4; verticalCenter: parent.verticalCenter; verticalCenterOffset: -14 }
        spacing: 40

        SceneryTile {
            id: campaign
            objectName: "lobby.campaign"
            width: 620
            height: 600
            scenery: "Nature"
            figure: "treasure-map"
            selected: home.nextStage !== ""
            textKey: "lobby.campaign"
            caption: home.nextStage ? Tr.texts.format("lobby.campaign.next", [home.nextStage]) : Tr.texts.get("lobby.campaign.done")

            CurrencyPill { x: 22; y: 18; sprite: "Stars/Filled"; text: home.stars + " / " + home.maxStars }
        }
        SceneryTile {
            id: battle
            objectName: "lobby.battle"
            width: 520
            height: 600
            scenery: "Fire"
            figure: "swords-emblem"
            selected: !campaign.selected
            textKey: "lobby.battle"
            caption: home.deckName ? Tr.texts.format("lobby.battle.deck", [home.deckName]) : Tr.texts.get("lobby.battle.choose")
            captionLabel { wrapMode: Text.NoWrap; elide: Text.ElideRight }
        }
    }

    component Door: TileButton {
        id: door

        property string sprite
        property string caption

        width: 380
        height: 148

        Picture { id: symbol; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 104; height: width; sprite: door.sprite; greyscale: !door.enabled }
        Column {
            anchors { left: symbol.right; right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
            spacing: 6

            Heading { width: parent.width; text: door.text; size: 36; fontSizeMode: Text.HorizontalFit; color: door.enabled ? Theme.goldBright : Theme.textDisabled }
            Label { width: parent.width; text: door.caption; size: Theme.fontSmall; wrapMode: Text.Wrap; color: door.enabled ? Theme.textMuted : Theme.warning }
        }
    }

    Row {
        anchors { left: modes.left; top: modes.bottom; topMargin: 40 }
        spacing: 20

        Door { id: decks; objectName: "lobby.decks"; sprite: "Icons/card-pick@Gold"; textKey: "lobby.decks"; caption: Tr.texts.get("lobby.decks.sub") }
        Door {
            id: shop
            objectName: "lobby.shop"
            enabled: home.shopUnlocked
            sprite: enabled ? "Rewards/Pack" : "Icons/padlock@Gold"
            textKey: "lobby.shop"
            caption: Tr.texts.get(enabled ? "lobby.shop.sub" : "lobby.shop.locked")

            Badge { objectName: "lobby.shop.badge"; anchors { right: parent.right; top: parent.top; margins: -10 } visible: shop.enabled && home.freePacks !== ""; text: home.freePacks }
        }
        Door {
            id: achievements
            objectName: "lobby.achievements"
            sprite: "Icons/laurels-trophy@Gold"
            textKey: "lobby.achievements"
            caption: Tr.texts.get("lobby.achievements.sub")

            AchievementBadge {
                id: achievementBadge
                anchors.fill: parent
                badgeRoot: unclaimed
                countText: unclaimed

                Badge { id: unclaimed; objectName: "lobby.achievements.badge"; anchors { right: parent.right; top: parent.top; margins: -10 } visible: false }
            }
        }
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 80 }
        spacing: 72

        IconButton {
            id: quickMatch
            objectName: "lobby.quickMatch"
            width: 104
            enabled: home.pvpUnlocked && !home.busy
            sprite: home.pvpUnlocked ? "Icons/crossed-swords@Gold" : "Icons/padlock@Gold"
            textKey: "lobby.quick_match"
        }
        IconButton { id: cancelMatch; objectName: "lobby.quickMatch.cancel"; width: 104; visible: false; sprite: "Icons/broken-shield@Gold"; textKey: "lobby.quick_match.cancel" }
        IconButton { id: leaderboard; objectName: "lobby.leaderboard"; width: 104; sprite: "Icons/podium-winner@Gold"; textKey: "lobby.leaderboard" }
        IconButton { id: myStats; objectName: "lobby.myStats"; width: 104; sprite: "Icons/histogram@Gold"; textKey: "lobby.my_stats" }
    }
}
