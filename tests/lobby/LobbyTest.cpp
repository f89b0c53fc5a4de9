/*
 * Plays the lobby through script lines and checks what its panels, managers and the match context
 * hold afterwards. The Lobby fixture starts a Drive on a temporary folder and gets past the
 * onboarding; its search helpers then install an in-memory network, put a waiting opponent in the
 * queue and start a search from the deck browser. How that network behaves decides whether the
 * search is cancelled, fails or falls back to a battle against the computer. Faults that a test
 * provokes are named with Allow, or the script would fail on them. The tests without the fixture
 * set up their own runtime, screen or Drive.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "backend/mail/MailData.h"
#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "content/text/Loc.h"
#include "drive/Drive.h"
#include "drive/Script.h"
#include "lobby/LobbyStatus.h"
#include "lobby/mail/MailTexts.h"
#include "lobby/match/ComputerMatch.h"
#include "lobby/match/MatchStarter.h"
#include "lobby/match/MatchingPanel.h"
#include "lobby/match/PlayMenu.h"
#include "lobby/onboarding/Nickname.h"
#include "lobby/onboarding/NicknameSetupPanel.h"
#include "lobby/onboarding/Onboarding.h"
#include "net/MatchContext.h"
#include "net/NetRunnerController.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/realtime/MemoryNetwork.h"
#include "platform/runtime/Files.h"
#include "support/runtime/FullDisk.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/ui/TestScreen.h"

namespace tessivar {
namespace {

// Somebody is first in each session, and so its master, but never loads the battle.
struct NetworkWithIdleMaster : MemoryNetwork {
    std::unique_ptr<SessionLink> Open(const std::string& sessionName) override {
        // The first link takes the master's place and is kept here, so the caller gets the second
        // one and the session counts two. A test makes the master leave by resetting the kept
        // link.
        master = MemoryNetwork::Open(sessionName);
        return MemoryNetwork::Open(sessionName);
    }
    std::unique_ptr<SessionLink> master;
};

struct Lobby : testing::Test {
    Lobby() {
        Run("include onboarded.steps");
        Runtime::Current().log.threshold = LogLevel::Info;
        Runtime::Current().log.toTerminal = false;
        // Subscribed after the onboarding script, so nothing logged during that counts. The
        // comparison gives 0 or 1, which makes the sum the number of fallback lines.
        Runtime::Current().log.OnLine.Subscribe(owner, [this](LogLevel, const std::string& line) {
            fallbacks += line.starts_with("[Lobby] Fallback AI");
        });
    }

    void Run(const std::string& commands) {
        std::istringstream script(commands);
        RunScript(drive, script, "tests/journeys/lobby/inline");
    }

    // Somebody waits in the queue, is claimed, and never comes to the session.
    void SearchForAbsentOpponent(std::size_t roomOnServer) {
        SearchOn(std::make_shared<MemoryNetwork>(0, roomOnServer));
    }

    // The network has to be installed and the opponent waiting before the last tap, which starts
    // the search. Advancing the network at each frame's end makes its delays run in the game's
    // time. The subscription holds a share of the network, so it lives on after the caller drops
    // its own.
    void SearchOn(const std::shared_ptr<MemoryNetwork>& network) {
        auto& runtime = Runtime::Current();
        runtime.services.Install<SessionLinkFactory>(network);
        runtime.OnFrameEnd.Subscribe(owner, [network] { network->Advance(Runtime::FrameSeconds); });
        Run(R"(profile {"pvpUnlocked": true}
            operator set matchmaking_queue/ghost {"userId": "ghost", "displayName": "Ghost", "rating": 0, "speedMode": false, "status": "waiting", "createdAt": {"$timestamp": "now"}})");
        FindComponent<PlayMenu>()->OnDeckBrowserPlayRequested(*UserDataManager::Instance().SelectedDeck());
        Run("tap modes.pvp");
    }

    // Returns as soon as the battle is the active scene, or false once the limit in seconds is
    // used up. A test that expects false therefore plays through the whole limit.
    bool ReachesBattle(double limit) {
        return drive.GetPilot().WaitUntil([] { return SceneManager::Current().ActiveName() == "Battle"; },
                                          limit);
    }

    // Members are built from the top down and destroyed in reverse, so the folder exists before
    // the Drive takes its path and is removed only after the Drive is gone.
    TemporaryFolder folder;
    Drive drive{{.dataDir = folder.Path(), .seed = 1}, {1280, 720}};
    Owner owner;
    int fallbacks = 0;
};

TEST_F(Lobby, CancellingAFoundMatchLeavesItsSession) {
    SearchForAbsentOpponent(2);
    Run("until matching.status Waiting for your opponent\n tap matching.cancel\n until lobby.status "
        "cancelled");
    EXPECT_FALSE(NetRunnerController::Instance().IsRunning());
    EXPECT_FALSE(MatchmakingManager::Instance().Result().success);
    // An absent opponent is given up after thirty seconds, so forty are enough to show a timeout
    // that outlived the cancelled search.
    EXPECT_FALSE(ReachesBattle(40));
}

TEST_F(Lobby, CancellingWhileJoiningIsNoError) {
    SearchOn(std::make_shared<MemoryNetwork>(5));
    // This cancels one stage earlier than the test above: the status still speaks of the game
    // server, not of waiting for the opponent.
    Run("until matching.status game server\n tap matching.cancel\n until lobby.status cancelled");
    EXPECT_FALSE(ReachesBattle(40));
}

TEST_F(Lobby, AMasterWhoLeavesBeforeLoadingTheBattleCountsAsAFailedJoin) {
    const auto network = std::make_shared<NetworkWithIdleMaster>();
    SearchOn(network);
    // The master may go only once both are counted in the session, or this would test an opponent
    // who never came. The two seconds allowed afterwards are far below the thirty of that timeout,
    // so it must be the departure itself that brings the fallback.
    Run("until lobby.loading.text (2/2)");
    network->master.reset();
    EXPECT_TRUE(ReachesBattle(2));
    EXPECT_TRUE(MatchContext::IsSinglePlayer());
}

TEST_F(Lobby, AnOpponentWhoNeverJoinsIsGivenUpAfterThirtySeconds) {
    SearchForAbsentOpponent(2);
    // The two waits follow one another: no battle in the first 29 seconds, then one before 32 have
    // passed.
    EXPECT_FALSE(ReachesBattle(29));
    EXPECT_TRUE(ReachesBattle(3));
    EXPECT_TRUE(MatchContext::IsSinglePlayer());
}

TEST_F(Lobby, AFullServerStartsTheFallbackOnce) {
    drive.Allow("MaxCcu");
    drive.Allow("[Matchmaking]");
    SearchForAbsentOpponent(0);
    EXPECT_TRUE(ReachesBattle(3));
    // The battle is already reached; the extra two seconds give a second fallback time to show up
    // in the count.
    Run("wait 2");
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(MatchContext::AiDifficulty(), 0);
}

// Without the fallback to the computer, a join whose session fails ends the search, and the player sees why:
// this join's reason, or none, never the last one's.
TEST_F(Lobby, AFailedJoinSaysWhyAndEndsTheSearch) {
    // The rows share one lobby, so a reason kept from one join would show in the next. The last
    // row has no reason of its own and must show the general text, not the timeout of the row
    // before.
    const struct {
        const char* link;
        std::shared_ptr<MemoryNetwork> network;
        std::string shown;
    } cases[] = {
        {"full server", std::make_shared<MemoryNetwork>(0, 0), "The server is full. Please try again later."},
        {"silent server", std::make_shared<MemoryNetwork>(20), "The connection timed out."},
        {"absent opponent", std::make_shared<MemoryNetwork>(0, 2), "Could not connect to the game server."},
    };
    drive.Allow("MaxCcu");
    drive.Allow("ConnectionTimeout");
    drive.Allow("[Matchmaking]");
    Run("language en");
    for (const auto& [link, network, shown] : cases) {
        // The name speaks of a full server only, but with the flag off the silent server and the
        // absent opponent lead to no battle either.
        FindComponent<MatchStarter>()->fallbackToAiOnCcuFull = false;
        SearchOn(network);
        // The text is checked again a second later, since the end of the search could still
        // replace or clear it.
        Run("until matching.status " + shown + "\n wait 1\n expect matching.status " + shown);
        EXPECT_EQ(FindComponent<LobbyStatus>()->message.toStdString(), shown) << link;
        EXPECT_FALSE(FindComponent<LobbyStatus>()->isBusy) << link;
        EXPECT_FALSE(FindComponent<MatchingPanel>()->isMatching) << link;
        EXPECT_FALSE(ReachesBattle(1)) << link;
        // The panel stays open after the failure to show the reason; this closes it, so that the
        // next row starts from the lobby.
        Run("tap matching.cancel");
    }
}

// Nothing in the game takes matchmaking away; this stands for whatever cuts a search off as it starts.
TEST_F(Lobby, ASearchCutOffSaysWhyAndWithoutMatchmakingNoneStarts) {
    drive.Allow("[LobbyUI] Matchmaking failed");
    Run("language en\n profile {\"pvpUnlocked\": true}\n include play-modes.steps\n tap modes.pvp");
    // The search has to be caught in its first state, with its registration still pending.
    // Destroying the manager then cancels that task, and the cancellation's own message reaches
    // the status.
    ASSERT_EQ(MatchmakingManager::Instance().State(), MatchmakingState::Registering);
    MatchmakingManager::Instance().Destroy();
    Run("until matching.status Something went wrong: A task was canceled.");
    EXPECT_FALSE(FindComponent<LobbyStatus>()->isBusy);

    // The manager is gone by now, so this second attempt is turned down at the start instead of
    // being cut off.
    Run("tap matching.cancel\n tap decks.play\n tap modes.pvp\n until matching.status not available");
    EXPECT_FALSE(FindComponent<LobbyStatus>()->isBusy);
    EXPECT_EQ(FindComponent<LobbyStatus>()->message.toStdString(), "Matchmaking system not available.");
}

// Whatever the script, the faults come up at its next line.
TEST_F(Lobby, TheDriverFailsAScriptOnAKeyShownInPlaceOfItsText) {
    // Puts the text on the status line and runs a harmless step, whose only purpose is to let the
    // driver look at the screen. Gives the driver's complaint, or an empty text if the step
    // passes; errors of another type go through to the test.
    const auto failureOfNextLine = [this](const std::string& status) -> std::string {
        FindComponent<LobbyStatus>()->SetStatus(Verbatim(status));
        try {
            Run("wait 0.1");
        } catch (const PilotError& error) {
            return error.what();
        }
        return "";
    };
    Run("language en");
    // A dotted word alone is no fault: the last two rows pass. A key of the lobby's kind is one
    // even if no such text exists, as the second row shows.
    const struct {
        std::string shown, fault;
    } cases[] = {
        {"lobby.close", "lobby.status shows the key lobby.close"},
        {"lobby.no_such_text", "lobby.status shows the key lobby.no_such_text"},
        {"tessivar.example", ""},
        {"v1.2.3", ""},
    };
    for (const auto& [shown, fault] : cases) {
        const std::string failure = failureOfNextLine(shown);
        EXPECT_THAT(failure, fault.empty() ? testing::Matcher<std::string>(testing::IsEmpty())
                                           : testing::HasSubstr(fault))
            << shown;
        // A shown key is a fault only while it is on the screen, so an ordinary text must clear it
        // before the next row.
        EXPECT_THAT(failureOfNextLine("Ready"), testing::IsEmpty()) << "after " << shown;
    }
    // A text that was asked for and is missing fails every line from then on.
    EXPECT_THAT(failureOfNextLine(Loc::Get("lobby.no_such_text")),
                testing::HasSubstr("Missing 'en' key: lobby.no_such_text"));
    // The status is harmless again, so this failure comes from the remembered request for the
    // missing text, not from anything shown.
    EXPECT_THAT(failureOfNextLine("Ready"), testing::HasSubstr("the text en:lobby.no_such_text is missing"));
    drive.Allow("lobby.no_such_text");
}

TEST_F(Lobby, TheTermsNeedBothConsentsAndTheStarterChoiceGrantsItsElement) {
    FindComponent<Onboarding>()->ShowTosPanel();
    // Both boxes are ticked one by one, so the first tap on `all` clears them and the button is
    // disabled again; the second tap ticks both, and only then is it pressed.
    Run("tap tos.terms\n disabled tos.confirm\n tap tos.privacy\n tap tos.all\n disabled tos.confirm\n"
        "tap tos.all\n tap tos.confirm\n absent tos");
    EXPECT_EQ(UserDataManager::CurrentProfile()->tosVersion, "1.0");

    auto& player = UserDataManager::Instance();
    // The player's only deck goes first, so the single deck found at the end can only be the one
    // granted. Deleting is asynchronous, hence the wait before the panel opens.
    player.DeleteDeckAsync(player.Decks().front().id);
    Run("wait 1");
    FindComponent<Onboarding>()->ShowStarterDeckPanel();
    Run("wait 0.1\n disabled starter.confirm\n tap starter.Nature\n tap starter.confirm\n wait 1");
    ASSERT_EQ(player.Decks().size(), 1u);
    EXPECT_EQ(player.Decks().front().name,
              StarterDeckConfigSO::Shipped()->GetDeckByElement("Nature")->LocalizedName());
}

TEST_F(Lobby, ACorruptDatabaseIsReportedAndLeftAlone) {
    drive.Allow("[Cloud] Cannot open");
    drive.Allow("The backend is");
    drive.Allow("Backend not available");
    // The game is stopped before its database is replaced and then started on the same folder, so
    // the rubbish is what it finds on opening. The comparison at the end shows that the file was
    // neither repaired nor replaced by a new one.
    drive.Finish();
    const std::string rubbish(8192, 'x');
    ReplaceFile(folder / "tessivar.db", rubbish);
    drive.Start();
    Run("include enter.steps\n until lobby.loading.text cannot be opened");
    EXPECT_EQ(ReadFile(folder / "tessivar.db"), rubbish);
}

// A claim that cannot be stored pays nothing and shows nothing, and is not offered again until the player
// opens the mail anew.
TEST_F(Lobby, ARefusedClaimIsOfferedAgainOnlyWhenTheMailIsOpenedAgain) {
    Run(R"(operator set users/{me}/mail/gift {"title": "Gift", "rewards": {"gold": 5}, "createdAt": {"$timestamp": "now"}, "expiresAt": {"$timestamp": "2099-01-01T00:00:00Z"}}
        restart
        include enter.steps
        until lobby.mail.badge 1
        tap lobby.mail
        until mailbox.subject Gift
        ready mailbox.claim)");
    for (const char* line :
         {"Claim failed", "Failed to claim", "The database", "Failed to save", "[Preferences]"})
        drive.Allow(line);
    const int gold = UserDataManager::CurrentProfile()->gold;
    {
        // The disk is full only within this block. The button found disabled below is thus held
        // back by the refused claim itself, as there is room again by then; opening the row anew
        // frees it.
        const FullDisk full;
        Run("tap mailbox.claim\n wait 1");
    }
    Run("absent rewards\n disabled mailbox.claim\n tap mailbox.row[0]\n ready mailbox.claim");
    // The mail's 5 gold must not show in the profile, not even as a change that was never stored.
    EXPECT_EQ(UserDataManager::CurrentProfile()->gold, gold);
}

// Korean typed as an input method sends it: what it commits, then the syllable it goes on composing.
using Composition = std::initializer_list<std::pair<const char*, const char*>>;

struct Composing : Lobby {
    // Each pair is one event of the input method: the first text is committed for good, the second
    // replaces whatever was being composed. {"별", "ㅂ"} fixes 별 and begins ㅂ, while two empty texts
    // drop the composition.
    void Compose(Composition steps) {
        for (const auto& [committed, composing] : steps)
            drive.GetPilot().screen.Type(QString::fromUtf8(committed), QString::fromUtf8(composing));
    }
};

// The player taps the button while the last syllable is still being composed: it counts all along, and the
// tap commits it.
TEST_F(Composing, TheNicknameCountsAndRegistersTheSyllableBeingComposed) {
    FindComponent<NicknameSetupPanel>()->Show();
    // Three events but one syllable, which grows from ㅂ to 별, so the count is 1 and still below
    // the minimum of 2.
    Compose({{"", "ㅂ"}, {"", "벼"}, {"", "별"}});
    Run("expect nickname.count 1 / 12\n expect nickname.verdict at least 2");
    // A lone consonant that begins the next syllable is no fault of the name.
    Compose({{"별", "ㅂ"}});
    // The lone ㅂ counts as a second character and keeps the button disabled, yet the verdict stays
    // empty, because the player is merely in the middle of a syllable.
    Run("expect nickname.count 2 / 12\n disabled nickname.confirm");
    EXPECT_EQ(drive.GetPilot().Expect("nickname.verdict").property("text").toString(), "");
    Compose({{"", "비"}, {"", "빛"}});
    Run("expect nickname.count 2 / 12\n ready nickname.confirm");
    // Backspace takes a letter off the syllable, then the syllable.
    Compose({{"", "비"}, {"", ""}});
    Run("expect nickname.count 1 / 12\n disabled nickname.confirm");
    Compose({{"", "ㅂ"}, {"", "비"}, {"", "빛"}});
    // Only 별 is committed here, and 빛 is still being composed. The stored name 별빛 shows that the
    // tap took it along.
    Run("ready nickname.confirm\n tap nickname.confirm\n gone nickname.input");
    EXPECT_EQ(UserDataManager::CurrentProfile()->displayName, "별빛");
}

TEST_F(Composing, TheRenameKeepsTheSyllableBeingComposed) {
    // Selecting the whole old name makes the first input replace it; otherwise the new syllables
    // would be added to it.
    Run("tap lobby.settings\n wait 0.5\n tap settings.name\n key Ctrl+A");
    Compose(
        {{"", "ㅎ"}, {"", "하"}, {"", "한"}, {"한", "ㄱ"}, {"", "그"}, {"", "글"}, {"글", "ㅇ"}, {"", "이"}});
    Run("tap settings.saveName\n until settings.nameStatus has been changed");
    EXPECT_EQ(UserDataManager::CurrentProfile()->displayName, "한글이");
}

TEST(LobbyStart, AStarterGrantThatGivesNoDeckSaysSoAndWaits) {
    const TemporaryFolder folder;
    Drive drive({.dataDir = folder.Path(), .seed = 1}, {1280, 720});
    // The empty list must be in place before the script enters the lobby, where a player with a
    // name but no deck is granted a starter.
    Assets::Current().Put("Decks/StarterDecks.json", R"({"starterDecks": []})");
    // Without its first letter the word fits both `Starter` and `starter`.
    drive.Allow("tarter");
    std::istringstream script(R"(language en
        profile {"displayName": "Tester", "tutorialCompleted": true}
        include enter.steps
        until lobby.status could not be granted
        wait 6
        expect lobby.status could not be granted
        ready lobby.settings)");
    RunScript(drive, script, "tests/journeys/lobby/inline");
}

// A player without a profile, or without a name in it, still has one in the battle.
TEST(ComputerMatch, WritesTheWholeContextAndNamesANamelessPlayer) {
    TestRuntime runtime;
    // Fills the context with another match's values first, so a field that WriteContext left alone
    // would show: `Someone` must become `Player`, icon 7 must become 0, and the match must be
    // single-player again.
    MatchContext::SetMultiplayerContext("Someone", 7, "Rival", 3, false);
    ComputerMatch::Challenge("Water", 2).WriteContext();
    EXPECT_EQ(MatchContext::MyDisplayName(), "Player");
    EXPECT_EQ(MatchContext::MyProfileIconId(), 0);
    EXPECT_TRUE(MatchContext::IsSinglePlayer());
    EXPECT_EQ(MatchContext::AiDeckElement(), "Water");
    EXPECT_FLOAT_EQ(MatchContext::AiSkillLevel(), 0.7f);
    EXPECT_EQ(MatchContext::AiDifficulty(), 2);
    EXPECT_EQ(MatchContext::AiDeckId(), "");
    EXPECT_EQ(MatchContext::PlayerRating(), 0);
    EXPECT_FALSE(MatchContext::IsTutorial());
}

// How the nickname functions' answers are read: the onboarding reads a JSON text as well, the settings do
// not; a truth value may come as a number or a word, and any other form fails the call.
TEST(NicknameAnswer, IsReadAsTheFunctionsMayWriteIt) {
    TestRuntime runtime;
    // An absent `accepted` means that the answer could not be read, which differs from a refusal:
    // an empty map is read as refused without a reason, an empty value is not read at all. The
    // same JSON text gives a verdict or none depending on `parsesText`, and a numeric error such
    // as 42 becomes the text `42`.
    const struct {
        Value answer;
        bool parsesText;
        std::optional<bool> accepted;
        std::string reason;
    } cases[] = {
        {ValueMap{{"available", true}}, true, true, ""},
        {ValueMap{{"available", 1}}, true, true, ""},
        {ValueMap{{"available", 0.0}, {"error", 42}}, true, false, "42"},
        {ValueMap{{"available", "TRUE"}}, false, true, ""},
        {ValueMap{{"available", "false"}, {"error", "Taken"}}, false, false, "Taken"},
        {ValueMap{}, true, false, ""},
        {Value(R"({"available": true})"), true, true, ""},
        {Value(R"({"available": true})"), false, std::nullopt, ""},
        {Value("{broken"), true, std::nullopt, ""},
        {Value(), true, std::nullopt, ""},
    };
    for (const auto& [answer, parsesText, accepted, reason] : cases) {
        const auto verdict = ReadNicknameAnswer(answer, "available", parsesText);
        ASSERT_EQ(verdict.has_value(), accepted.has_value()) << ToJson(answer);
        // Without a verdict there is nothing to dereference; the assertion above has already
        // checked that none was due.
        if (!verdict) continue;
        EXPECT_EQ(verdict->accepted, *accepted) << ToJson(answer);
        EXPECT_EQ(verdict->reason, reason) << ToJson(answer);
    }
    // An unknown word is neither true nor false and throws, rather than giving an empty verdict.
    EXPECT_THROW(ReadNicknameAnswer(ValueMap{{"available", "yes"}}, "available", true), std::exception);
}

TEST(FallbackOpponent, ComesFromThePoolFromSilverOn) {
    TestRuntime runtime;
    // A rating of 399 is one short of the pool: no deck is named, and the skill lies between 0.3
    // and 0.5 whatever skill was passed in. At 400 a deck comes from the pool.
    const auto bronze = ComputerMatch::Fallback(399, AIDeckPoolSO::Shipped(), 0.8f);
    EXPECT_TRUE(bronze.deckId.empty() && bronze.skill >= 0.3f && bronze.skill <= 0.5f);
    EXPECT_FALSE(ComputerMatch::Fallback(400, AIDeckPoolSO::Shipped(), 0.8f).deckId.empty());
    // With nothing to draw from, the skill passed in is used as it is.
    const AIDeckPoolSO emptyPool;
    EXPECT_EQ(ComputerMatch::Fallback(400, &emptyPool, 0.8f).skill, 0.8f);
}

TEST(MailRow, ShowsTheDaysLeftWhenFewAndOtherwiseTheAge) {
    using namespace std::chrono_literals;
    const TestScreen english;
    // Days left are whole days: 53 hours are two days and five hours, so `D-2`, while 96 hours are
    // already enough to show the age instead. Ages are cut off likewise, 90 minutes giving `1 h
    // ago`. The last row gives a date and so relies on the test's clock standing at a fixed day:
    // 45 days before 5 January is 21 November.
    const struct {
        std::chrono::minutes age, left;
        std::string text;
    } cases[] = {{1min, -1min, "Expired"},     {1min, 53h, "<color=#FF8844>D-2</color>"},
                 {59min, 96h, "Just now"},     {90min, 168h, "1 h ago"},
                 {29 * 24h, 168h, "29 d ago"}, {45 * 24h, 168h, "11/21"}};
    for (const auto& [age, left, text] : cases)
        EXPECT_EQ(MailRowDateMarkup({.createdAt = Time::UtcNow() - age, .expiresAt = Time::UtcNow() + left}),
                  text);
}

} // namespace
} // namespace tessivar
