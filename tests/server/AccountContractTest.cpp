/*
 * States what accounts, sessions and nicknames must do, as parameterised tests that act through
 * devices as a player's game would. Start opens a device under a name, and a second start with the
 * same name finds the session that was saved there. Await expects a call to succeed and gives its
 * result, while ErrorOf gives its error for comparison. Where a device cannot see or arrange
 * something, Inspect and Put go to the stored data directly.
 */
#include "Contract.h"
#include "platform/runtime/Task.h"

#include <filesystem>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

TEST_P(Contract, ASessionOutlastsARestartAndARefusalButNotASignOut) {
    auto& first = Start("phone");
    EXPECT_EQ(first.Auth().CurrentUser(), nullptr);
    EXPECT_TRUE(first.Await(first.Auth().SignInAnonymously()).IsAnonymous());
    const auto user = first.Await(first.Auth().UpdateDisplayName("별빛"));
    const auto profile = first.Profile();

    // Shares the saved session with `first`, which keeps running, so the sign-out below can be
    // watched from both sides.
    auto& second = Start("phone");
    ASSERT_THAT(second.Auth().CurrentUser(), testing::Pointee(user));
    EXPECT_EQ(second.ErrorOf(second.Documents().Get(profile)), Success);
    second.Auth().SignOut();
    EXPECT_EQ(second.ErrorOf(second.Documents().Get(profile)), Unauthenticated);
    // A third start finds nobody, so the sign-out has also removed what was saved on the device.
    EXPECT_EQ(Start("phone").Auth().CurrentUser(), nullptr);

    // A refusal is reported and the session kept: no word from the service ends it.
    int refusals = 0;
    first.Auth().OnSessionRefused.Subscribe(first.root, [&] { ++refusals; });
    // `first` still holds the session in memory, so this refusal shows that the sign-out ended it
    // at the service and not just on the device.
    EXPECT_EQ(first.ErrorOf(first.Documents().Get(profile)), Unauthenticated);
    EXPECT_THAT(first.Auth().CurrentUser(), testing::Pointee(user));
    EXPECT_EQ(refusals, 1);
}

TEST_P(Contract, AnEmailLoginReachesTheSameUserUntilTheAccountIsDeleted) {
    auto& phone = NewPlayer();
    const auto id = phone.Id();
    // Linking turns the anonymous user into one with a login and keeps the id, so the player's
    // documents stay theirs.
    EXPECT_EQ(phone.Await(phone.Auth().LinkWithEmail("ann@example.org", "correct horse")).id, id);
    EXPECT_FALSE(phone.Auth().CurrentUser()->IsAnonymous());

    auto& tablet = NewPlayer();
    auto& auth = tablet.Auth();
    EXPECT_EQ(tablet.ErrorOf(auth.LinkWithEmail("ann@example.org", "another one")), CredentialInUse);
    // Letter case does not make a new address: "ANN" collides here with "ann", and "Ann" signs in
    // below.
    EXPECT_EQ(tablet.ErrorOf(auth.CreateAccountWithEmail("ANN@example.org", "another one")), EmailInUse);
    EXPECT_EQ(tablet.ErrorOf(auth.CreateAccountWithEmail("bob", "another one")), InvalidEmail);
    EXPECT_EQ(tablet.ErrorOf(auth.CreateAccountWithEmail("bob@example.org", "12345")), WeakPassword);
    // No account exists for bob, as the weak password was refused, yet the error is the same as
    // for a wrong password. The answer does not tell which addresses are registered.
    EXPECT_EQ(tablet.ErrorOf(auth.SignInWithEmail("bob@example.org", "correct horse")), WrongPassword);
    EXPECT_EQ(tablet.ErrorOf(auth.SignInWithEmail("ann@example.org", "wrong horse")), WrongPassword);
    EXPECT_EQ(tablet.ErrorOf(auth.SendPasswordResetEmail("ann@example.org")), Unsupported);
    EXPECT_EQ(tablet.Await(auth.SignInWithEmail("Ann@example.org", "correct horse")).id, id);

    tablet.Await(auth.DeleteAccount());
    EXPECT_EQ(auth.CurrentUser(), nullptr);
    // The deletion was made on the tablet, but it ends the phone's session too. The address
    // becomes free again, and whoever takes it gets a new id.
    EXPECT_EQ(phone.ErrorOf(phone.Documents().Get(phone.Profile())), Unauthenticated);
    EXPECT_NE(tablet.Await(auth.CreateAccountWithEmail("ann@example.org", "correct horse")).id, id);
}

TEST_P(Contract, ADeletedAccountTakesItsDocumentsWithIt) {
    auto& ann = NewPlayer();
    auto& bob = NewPlayer();
    const auto annId = ann.Id();
    ann.Await(ann.Documents().Set(ann.Profile(), {{"gold", 1}}));
    // These writes are started without waiting for each, which leaves many documents for the
    // deletion to find.
    for (int deck = 0; deck < 70; ++deck)
        ann.Documents().Set(ann.Profile().Collection("decks").Document(std::to_string(deck)), {});
    // Deck "last" has no document of its own, only a collection beneath it, so a deletion that
    // walks existing documents alone would miss this note.
    ann.Await(ann.Documents().Set(
        ann.Profile().Collection("decks").Document("last").Collection("notes").Document("n"), {}));
    bob.Await(bob.Documents().Set(bob.Profile(), {{"gold", 2}}));

    ann.Await(ann.Auth().DeleteAccount());
    Inspect([&](Database& database) {
        const auto profile = Collection("users").Document(annId);
        EXPECT_FALSE(database.Get(profile).Exists());
        EXPECT_THAT(database.CollectionsUnder(profile), testing::IsEmpty());
        // Bob's profile is the counterpart: the deletion must not reach beyond Ann's own
        // documents.
        EXPECT_TRUE(database.Get(Collection("users").Document(bob.Id())).Exists());
    });
}

TEST_P(Contract, GuessingAPasswordIsCutOff) {
    auto& device = Start("phone");
    device.Await(device.Auth().CreateAccountWithEmail("ann@example.org", "correct horse"));
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(device.ErrorOf(device.Auth().SignInWithEmail("ann@example.org", "guess")), WrongPassword);
    // The sixth try has the right password and is refused all the same, so the limit counts tries
    // and cannot be passed by a lucky guess.
    EXPECT_EQ(device.ErrorOf(device.Auth().SignInWithEmail("ann@example.org", "correct horse")),
              TooManyRequests);
}

TEST_P(Contract, OnlyTheDevicesPrivateFileHoldsTheTokenAndNoFileThePassword) {
    auto& device = Start("phone");
    device.Await(device.Auth().CreateAccountWithEmail("ann@example.org", "correct horse"));
    std::vector<fs::path> withToken;
    for (const auto& file : fs::recursive_directory_iterator(folder.Path())) {
        // Read by another process: closing a file here would drop this one's locks on the database.
        const auto holds = [&](const std::string& text) {
            // grep exits with 0 only on a match. F takes the text literally, and s keeps it quiet
            // about entries it cannot read as files, such as the folders this walk also visits.
            return ChildProcess({"grep", "-qsF", text, file.path()}).Wait() == 0;
        };
        EXPECT_FALSE(holds("correct horse")) << file;
        if (holds(device.Auth().Token())) withToken.push_back(file);
    }
    // Exactly one file may hold the token, which also rules out a copy in the server's files; the
    // checks below want it in the device's folder, readable and writable by its owner alone.
    ASSERT_EQ(withToken.size(), 1u);
    EXPECT_EQ(withToken[0].parent_path(), folder / "phone");
    EXPECT_EQ(fs::status(withToken[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

Task<Value> Register(TestDevice& device, const std::string& name, bool isChange = false) {
    return device.Functions().Call("registerNickname", {{"nickname", name}, {"isChange", isChange}});
}

// An empty string stands for success, so accepted and refused calls can be compared in the same
// way.
std::string Refusal(TestDevice& device, const Task<Value>& call) {
    return device.Await(call)["error"].Or<std::string>("");
}

TEST_P(Contract, NicknamesAreCheckedReservedAndFreed) {
    auto& ann = NewPlayer();
    auto& bob = NewPlayer();
    ann.Await(ann.Documents().Set(ann.Profile(), {{"gold", 5}}));
    EXPECT_EQ(ann.Await(Register(ann, "Ann")), Value(ValueMap{{"success", true}}));
    // The name is added beside the gold, so registering must merge into the profile and not
    // replace it.
    EXPECT_EQ(ann.Await(ann.Documents().Get(ann.Profile())).fields,
              (ValueMap{{"gold", 5}, {"displayName", "Ann"}}));

    const auto check = [](TestDevice& device, const std::string& name) {
        const Value result = device.Await(device.Functions().Call("checkNickname", {{"nickname", name}}));
        // The two fields must agree: a name is available exactly when no error is given.
        EXPECT_EQ(result["available"], Value(result["error"].IsNull()));
        return result["error"].Or<std::string>("");
    };
    // Twelve Korean syllables pass although they take 36 bytes in UTF-8, so length is counted in
    // characters; thirteen letters are too many. The byte C3 opens a two-byte character that never
    // ends, which makes the name invalid.
    const std::pair<const char*, const char*> cases[] = {
        {"가나다라마바사아자차카타", ""},           {"가", "nick.refused.too_short"},
        {"ThirteenChars", "nick.refused.too_long"}, {"a b", "nick.refused.invalid_chars"},
        {"ㄱㄴ", "nick.refused.invalid_chars"},     {"ab\xC3", "nick.refused.invalid_chars"},
        {"gUEST", "nick.refused.reserved"},         {"aNN", "nick.refused.taken"}};
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(check(bob, name), refusal) << name;
    // Ann's own name is taken for Bob but not for her.
    EXPECT_EQ(check(ann, "ann"), "");

    // The first change is allowed right after the registration and starts the cooldown. It also
    // frees "Ann" for Bob, and shows that registering takes sixteen characters where the check
    // refuses thirteen.
    EXPECT_EQ(Refusal(ann, Register(ann, "SixteenCharacter", true)), "");
    EXPECT_EQ(Refusal(bob, Register(bob, "ann")), "");
    EXPECT_EQ(Refusal(ann, Register(ann, "Third", true)), "nick.refused.cooldown");
    // Leaving out the change flag does not get round the cooldown.
    EXPECT_EQ(Refusal(ann, Register(ann, "Third", false)), "nick.refused.cooldown");
    // Moves the last change to just over seven days ago, so the test need not wait for the
    // cooldown to end.
    const auto lastWeek = std::chrono::system_clock::now() - std::chrono::days(7) - std::chrono::minutes(1);
    Put("nicknameHolders/" + ann.Id(), {{"name", "SixteenCharacter"}, {"changedAt", lastWeek}});
    EXPECT_EQ(Refusal(ann, Register(ann, "Third", true)), "");
}

TEST_P(Contract, ARaceForOneNicknameHasOneWinner) {
    std::vector<TestDevice*> players(12);
    for (auto& player : players)
        player = &NewPlayer();
    for (const auto* name : {"First", "Second", "Third"}) {
        // All twelve calls are started before any is awaited, so they compete for the name;
        // awaiting each in turn would leave no race.
        std::vector<Task<Value>> calls;
        for (auto* player : players)
            calls.push_back(Register(*player, name));
        int winners = 0;
        for (std::size_t i = 0; i < players.size(); ++i)
            winners += Refusal(*players[i], calls[i]).empty();
        EXPECT_EQ(winners, 1) << name;
    }
}

} // namespace
} // namespace tessivar
