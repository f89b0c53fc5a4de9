import QtQuick
import Tessivar.Lobby
import Tessivar.Meta
import Tessivar.Ui

// From the bottom up: the main panel, the screens that it opens, the way into a match, onboarding, and
// what lies over everything.
LobbyUIController {
    objectName: "lobby"
    status: statusLayer
    onboarding: newcomer
    tour: lobbyTour
    playMenu: play
    lobbyPanel: home

    battleButton: home.battleButton
    deckManagerButton: home.decksButton
    deckManager: decks

    campaignButton: home.campaignButton
    campaignMapPanel: campaign
    shopPanel: shop
    achievementButton: home.achievementsButton
    achievementPanel: achievements
    achievementBadge: home.achievementBadge

    mailboxButton: home.mailButton
    mailboxBadge: home.mailBadge
    mailboxPanel: mailbox
    settingsButtons: [home.settingsButton, home.profileButton]
    settingsPanel: settings

    leaderboardButton: home.leaderboardButton
    myStatsButton: home.myStatsButton
    webBaseAddress: ""

    HomePanel { id: home; busy: statusLayer.isBusy }

    DeckManager { id: decks }
    CampaignMap { id: campaign; popup: rewards }
    Shop { id: shop; externalOpenButton: home.shopButton }
    Achievements { id: achievements; rewardPopup: rewards }
    Mailbox { id: mailbox; popup: rewards }

    PlayMenu {
        id: play
        anchors.fill: parent
        status: statusLayer
        starter: matches
        playModePanel: modes
        enemySelectPanel: opponents
        challengePanel: challenges
        matchingPanel: matching

        PlayModes { id: modes }
        Opponents { id: opponents }
        Challenges { id: challenges }
        Matching { id: matching }
        MatchStarter {
            id: matches
            status: statusLayer
            matchingPanel: matching
            quickMatchButton: home.quickMatchButton
            cancelMatchButton: home.cancelMatchButton
        }
    }

    Onboarding {
        id: newcomer
        anchors.fill: parent
        status: statusLayer
        starter: matches
        languageSelectionPanel: language
        nicknameSetupPanel: nickname
        tosPanel: terms
        starterDeckPanel: starterDecks
        deckManager: decks

        NightBackdrop { visible: language.visible || nickname.visible || terms.visible }
        LanguageChoice { id: language }
        NicknameChoice { id: nickname }
        TermsConsent { id: terms }
        StarterDeckChoice { id: starterDecks }
    }

    Settings { id: settings }
    LobbyTour { id: lobbyTour }
    RewardPopup { id: rewards }
    StatusLayer { id: statusLayer; quiet: matching.visible || decks.building; low: settings.visible || mailbox.visible }
}
