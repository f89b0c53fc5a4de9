/*
 * Covers the start of the backend, the hand-over of work to the main thread and the life of an
 * account from guest sign-in to deletion. Tests that need more than one session share one
 * TestCloud between several TestPlayers, so whatever survives must have gone through the cloud or
 * the device's stored session. Failures are expected as results with a state or message that the
 * interface can show, not as exceptions.
 */
#include "backend/BackendServices.h"
#include "backend/account/AuthManager.h"
#include "backend/account/BackendManager.h"
#include "backend/account/MainThreadDispatcher.h"
#include "content/text/LocaleManager.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;

// An empty check and one that throws must lead to the same end: initialization completes with
// false. Sign-in and saving then return failures instead of waiting for a backend that will not
// come.
TEST(BackendStart, AMissingClientOrAFailingCheckCountsAsUnavailable) {
    const BackendManager::DependencyCheck checks[] = {
        {}, []() -> CloudClient* { throw std::runtime_error("broken"); }};
    for (const auto& check : checks) {
        TestRuntime runtime;
        auto& backend = runtime.scenes.Persistent().Add<BackendManager>(check);
        AddBackendServices(runtime.scenes.Persistent());
        std::vector<bool> outcomes;
        backend.OnInitialized.Subscribe(runtime.root, [&](bool available) { outcomes.push_back(available); });

        EXPECT_FALSE(runtime.Await(backend.WaitForInitializationAsync()));
        // ElementsAre with one value also proves that the event fires exactly once.
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_FALSE(backend.InitError().empty());
        EXPECT_EQ(AuthManager::Instance().State(), AuthState::Error);
        EXPECT_FALSE(runtime.Await(AuthManager::Instance().SignInAnonymousAsync()).success);
        EXPECT_FALSE(runtime.Await(UserDataManager::Instance().SaveProfileAsync()));
    }
}

// In order at the next update, from any thread; what an action queues runs in the same update, after it.
TEST(MainThreadDispatcher, RunsActionsInOrderAtTheNextUpdate) {
    TestRuntime runtime;
    std::vector<std::string> ran;
    const MainThreadDispatcher dispatcher;
    dispatcher.Enqueue([&] { ran.push_back("first"); });
    // An empty action is accepted and skipped, so it must neither throw at the update nor hold up
    // those after it.
    dispatcher.Enqueue({});
    // Joining at once makes the worker's place in the queue certain, between "first" and "third".
    std::thread([&] { dispatcher.Enqueue([&] { ran.push_back("from a worker"); }); }).join();
    dispatcher.Enqueue([&] {
        ran.push_back("third");
        dispatcher.Enqueue([&] { ran.push_back("queued while running"); });
    });
    EXPECT_TRUE(ran.empty());

    runtime.Step(Runtime::FrameSeconds);
    EXPECT_THAT(ran, ElementsAre("first", "from a worker", "third", "queued while running"));
    // A second update shows that the actions were taken out of the queue and do not run again.
    runtime.Step(Runtime::FrameSeconds);
    EXPECT_EQ(ran.size(), 4u);
}

// All three starts use the same device name. Start 1 restores the user of start 0 and then signs
// out, so start 2 has no session to restore and gets a new user.
TEST(Auth, TheFirstStartSignsInAndLaterOnesRestoreThatSessionUntilASignOut) {
    TestCloud cloud;
    std::vector<std::string> users;
    for (int start = 0; start < 3; ++start) {
        // Beginning before the first frame leaves time to subscribe; the sign-in of a normally
        // started player would already be over.
        TestPlayer player(cloud, "phone", TestPlayer::Begin::BeforeFirstFrame);
        auto& auth = AuthManager::Instance();
        std::vector<AuthState> states;
        auth.OnAuthStateChanged.Subscribe(player.root, [&](AuthState state) { states.push_back(state); });
        auth.OnSignedIn.Subscribe(player.root,
                                  [&](const AuthResult& result) { users.push_back(result.userId); });
        player.WaitForData();
        EXPECT_THAT(states, ElementsAre(AuthState::SignedInAnonymous));
        if (start == 1) auth.SignOut();
    }
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0], users[1]);
    EXPECT_NE(users[1], users[2]);
}

TEST(Auth, ALinkedAccountBringsItsDataToAnotherDevice) {
    TestCloud cloud;
    {
        TestPlayer phone(cloud);
        auto& auth = AuthManager::Instance();
        phone.Await(phone.Data().AddGoldAsync(70));
        // The password has five characters but takes fifteen bytes in UTF-8, so this fails only if
        // the minimum of six counts characters.
        EXPECT_EQ(phone.Await(auth.LinkAnonymousToEmailAsync("a@example.org", "가나다라마")).errorMessage,
                  "Password must be at least 6 characters");
        EXPECT_EQ(phone.Await(auth.LinkAnonymousToEmailAsync("a@example.org", "secret")).state,
                  AuthState::SignedInEmail);
        EXPECT_EQ(phone.Await(auth.LinkAnonymousToEmailAsync("b@example.org", "secret")).errorMessage,
                  "Already linked to an account");
    }
    // The tablet starts with a guest account of its own. The address already belongs to the
    // phone's account, so it can only sign in with it, not create it again.
    TestPlayer tablet(cloud, "tablet");
    tablet.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
    auto& auth = AuthManager::Instance();
    EXPECT_EQ(tablet.Await(auth.CreateAccountWithEmailAsync("a@example.org", "secret")).errorMessage,
              "That email address is already in use.");
    EXPECT_EQ(auth.State(), AuthState::Error);

    ASSERT_TRUE(tablet.Await(auth.SignInWithEmailAsync("a@example.org", "secret")).success);
    // Between the sign-in and the loading of the account's data the profile in memory is still the
    // guest's, so saving is refused until WaitForData has finished.
    EXPECT_FALSE(tablet.Await(tablet.Data().SaveProfileAsync()))
        << "the guest's profile must not overwrite the account's";
    tablet.WaitForData();
    EXPECT_EQ(tablet.Profile().gold, 70);
}

TEST(Auth, RenamesAndDeletesTheAccountButCannotResetAPassword) {
    TestCloud cloud;
    TestPlayer player(cloud);
    auto& auth = AuthManager::Instance();
    // The path is taken now because the user it is built from is gone after the deletion.
    const std::string profile = player.Path();

    std::optional<AuthResult> repeated;
    // Signing in again while signed in hands back the current user instead of creating another
    // guest.
    auth.SignInAnonymous([&](const AuthResult& result) { repeated = result; });
    EXPECT_TRUE(player.Await(auth.UpdateDisplayNameAsync("Mira")).success);
    EXPECT_EQ(repeated.value().userId, auth.UserId());
    EXPECT_EQ(auth.DisplayName(), "Mira");
    EXPECT_FALSE(player.Await(auth.SendPasswordResetEmailAsync("a@example.org")).success);

    EXPECT_TRUE(player.Await(auth.DeleteAccountAsync()).success);
    // Deletion clears the session, the loaded profile and the stored record alike.
    EXPECT_EQ(auth.DisplayName(), "Guest");
    EXPECT_EQ(player.Data().Profile(), nullptr);
    EXPECT_FALSE(cloud.Get(profile).Exists());
}

// The server's refusals reach the player through these words, never as the server's English sentence.
TEST(Auth, EveryRefusalThePlayerCanMeetIsSaidInTheirLanguage) {
    const CloudErrorCode refusals[] = {CloudErrorCode::TooManyRequests, CloudErrorCode::QuotaExceeded,
                                       CloudErrorCode::StorageFull, CloudErrorCode::NetworkFailed,
                                       CloudErrorCode::Unauthenticated};
    for (const auto language : {GameLanguage::En, GameLanguage::Ko}) {
        TestRuntime runtime;
        runtime.scenes.Persistent().Add<LocaleManager>(language);
        for (const auto code : refusals) {
            // The raw sentence would come back if a code had no translation of its own, and a text
            // that starts with "auth." would be a key missing from the language's table. Both
            // count as failures.
            const std::string words = AuthManager::GetAuthErrorMessage(CloudError(code, "raw sentence"));
            EXPECT_NE(words, "raw sentence") << static_cast<int>(code);
            EXPECT_THAT(words, testing::Not(testing::StartsWith("auth."))) << static_cast<int>(code);
        }
    }
}

} // namespace
} // namespace tessivar
