// What is left in the data folder when the game is killed, the disk is full or a file is damaged.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "RealGame.h"
#include "backend/player/UserDataManager.h"
#include "drive/Drive.h"
#include "drive/Script.h"
#include "platform/runtime/Files.h"
#include "support/runtime/FullDisk.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/server/ChildProcess.h"

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;

constexpr const char* EnterLobby = "ready title.start\n tap title.start\n until lobby\n gone fade\n";

// One change of the player's data: the taps that lead up to it, and those that make it and see it done.
struct Change {
    std::string approach, commit;
};

// Each approach starts on the screen where the previous commit ended, so the order matters and a
// new entry has to fit between its neighbours.
const Change Changes[] = {
    {"ready lobby.shop\n tap lobby.shop\n ready shop.purchase", "tap shop.purchase\n ready shop.openAll"},
    {"tap shop.back\n tap lobby.shop\n ready shop.purchase", "tap shop.purchase\n ready shop.openAll"},
    {"tap shop.back\n tap lobby.decks", "tap decks.empty\n until builder.count 0/30"},
    {"tap collection.card[0]\n tap collection.card[1]",
     "tap builder.save\n until builder.status.text Deck saved"},
    {"hold collection.card[2] 0.5\n wait 0.3", "tap detail.disenchant\n wait 1"},
    {"ready detail.craft", "tap detail.craft\n wait 1"},
    {"tap detail.close\n ready collection.card[3]\n tap collection.card[3]",
     "tap builder.back\n until decks.count 3/30"},
};

// Puts what the player owns into one string, so that two states can be compared with ==, and a
// mismatch prints readably. The user id is included, so a freshly made account would not pass for
// the old one. The profile and the collection must be loaded before the call.
std::string Holdings() {
    const auto& player = UserDataManager::Instance();
    const auto& profile = *player.Profile();
    auto text = Format("{0}: gold {1}, dust {2}, free packs {3}, opened {4}, cards {5}", player.UserId(),
                       profile.gold, profile.dust, profile.freePacks, profile.gachaPity.totalPacks,
                       testing::PrintToString(player.Collection()->OwnedCards()));
    for (const auto& deck : player.Decks())
        text += Format(", {0} {1}", deck.name, testing::PrintToString(deck.cards));
    return text;
}

// Each test begins with the game closed, on the folder of a player who has something to spend.
struct SlowDataFolder : testing::Test {
    SlowDataFolder() {
        Run(R"(include onboarded.steps
            profile {"shopUnlocked": true, "gold": 500, "dust": 5000, "freePacks": 1})");
        initial = Holdings();
        // The game is closed before the copy, so the backup holds the files as a finished run
        // leaves them.
        drive.Finish();
        fs::copy(folder.Path(), backup.Path());
    }

    void Run(const std::string& commands) { RunSteps(drive, commands); }

    void RestoreBackup() {
        // fs::copy reports an error for files that exist, so the folder is removed first, along
        // with whatever the last run added; the copy creates it again.
        fs::remove_all(folder.Path());
        fs::copy(backup.Path(), folder.Path());
    }

    // Expects the game to be closed and leaves it closed, so that the caller may change the folder
    // again.
    std::string HoldingsAfterStart() {
        drive.Start();
        Run(std::string(EnterLobby) + "ready lobby.decks");
        auto holdings = Holdings();
        drive.Finish();
        return holdings;
    }

    void ExpectNoBackend() {
        for (const char* line : {"[Cloud] Cannot open", "The backend is", "Backend not available"})
            drive.Allow(line);
    }

    void StartAndSeeTheRefusal() {
        drive.Start();
        Run(std::string(EnterLobby) + "wait 1\n expect lobby.loading.text cannot be opened");
        drive.Finish();
    }

    // Runs the game as a separate process, because a SIGKILL must not take the test with it. It
    // works on the same data folder as `drive`, which therefore has to be finished first. The
    // program is found relative to the running test binary.
    ChildProcess Launch(const std::string& commands) {
        ReplaceFile(scripts / "script", commands);
        const auto program = fs::read_symlink("/proc/self/exe").parent_path() / "../bin/tessivar-drive";
        return ChildProcess({program, "--data-dir", folder.Path(), scripts / "script"});
    }

    // The folders are declared before `drive`, so they are removed only after it is gone.
    const TemporaryFolder folder, backup, scripts;
    Drive drive{{.dataDir = folder.Path(), .seed = 1}, {1280, 720}};
    std::string initial;
};

// A run replays exactly, so an undisturbed one tells what the killed ones may leave behind.
TEST_F(SlowDataFolder, AKilledGameKeepsEveryFinishedChangeAndNoHalfOfOne) {
    // states[n] is what the player holds after n changes, states[0] being the untouched start.
    std::vector states{initial};
    std::string script = EnterLobby;
    drive.Start();
    Run(EnterLobby);
    for (const auto& [approach, commit] : Changes) {
        Run(approach + "\n" + commit);
        // Neighbouring states must differ, or a lost change could not be told from a kept one.
        ASSERT_NE(Holdings(), states.back()) << commit;
        states.push_back(Holdings());
        // The "draw" between approach and commit is what makes the game print "drawn", so each
        // such line means that one more commit is about to begin.
        script += approach + "\n draw\n" + commit + "\n";
    }
    drive.Finish();

    // The moments of the kills differ from run to run; a failure names its seed, and TESSIVAR_SEED=<seed>
    // waits as that run did.
    const char* given = std::getenv("TESSIVAR_SEED");
    const auto seed = given ? std::stoul(given) : std::random_device{}();
    SCOPED_TRACE(Format("TESSIVAR_SEED={0}", seed));
    std::mt19937 random(seed);
    for (std::size_t round = 0; round < 3 * std::size(Changes); ++round) {
        RestoreBackup();
        // The long wait keeps the game alive after its last change, so that it ends by the kill
        // and not by itself.
        auto game = Launch(script + "wait 100000");
        // Runs from 1 to the number of changes and then starts over, so each change is the target
        // three times.
        const std::size_t target = round % std::size(Changes) + 1;
        std::size_t begun = 0;
        const auto countNext = [&] {
            // Erases up to and including the "d" of the marker. The "rawn" that is left no longer
            // matches, so no line is counted twice.
            game.output.erase(0, game.output.find("drawn\n") + 1);
            ++begun;
        };
        for (; begun < target; countNext())
            game.AwaitLine("drawn");
        // The limit itself is random, from 500 to 64000 microseconds, which favours short delays:
        // a shift of 3 gives a wait below 4000.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (500 << random() % 8)));
        game.Signal(SIGKILL);
        // This status says that the kill ended the game, and not a crash or an early exit.
        ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.output;
        // During the delay the game may have gone on to later changes, whose markers are counted
        // here.
        while (game.output.find("drawn\n") != std::string::npos)
            countNext();

        // Only the last commit begun may be missing. With three begun, the folder must hold
        // states[2] or states[3]: the first two were seen done before the third started.
        EXPECT_THAT(HoldingsAfterStart(), AnyOf(states[begun - 1], states[begun]))
            << Changes[begun - 1].commit;
    }
}

TEST_F(SlowDataFolder, AFullDiskIsReportedAndCostsNothing) {
    ExpectNoBackend();
    drive.Allow("[Preferences]");
    {
        // The disk is full only within this scope, so the start after it has room again and must
        // find everything in place.
        const FullDisk full;
        StartAndSeeTheRefusal();
    }
    EXPECT_EQ(HoldingsAfterStart(), initial);

    drive.Start();
    Run(std::string(EnterLobby) + "allow The database failed\n allow Failed to save\n" + Changes[0].approach);
    {
        // This time the game is already at the shop when the disk fills up. It must refuse the
        // purchase, and what it holds in memory must not change either.
        const FullDisk full;
        Run("tap shop.purchase\n until shop.refusal Nothing was spent");
        EXPECT_EQ(Holdings(), initial);
        // Finished while the disk is still full, so that closing cannot quietly write what was
        // refused.
        drive.Finish();
    }
    EXPECT_EQ(HoldingsAfterStart(), initial);
}

TEST_F(SlowDataFolder, ADamagedFileIsReportedAndLeftAlone) {
    const auto changeLetterAfter = [](std::string mark) {
        // Flips the lowest bit of the byte after the mark, turning an "a" into a "`" for instance.
        // The length and the rest of the file stay the same.
        return [mark](std::string& bytes) { bytes.at(bytes.find(mark) + mark.size()) ^= 1; };
    };
    // From crude to subtle: foreign bytes, an empty file, half a file, and then a single changed
    // character in an otherwise whole one.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"tessivar.db", [](std::string& bytes) { bytes.assign(8192, 'x'); }},
        {"tessivar.db", [](std::string& bytes) { bytes.clear(); }},
        {"tessivar.db", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"tessivar.db", [](std::string& bytes) { bytes.at(bytes.rfind("sessions")) = 'x'; }},
        {"session-local.json", [](std::string& bytes) { bytes.clear(); }},
        {"session-local.json", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"session-local.json", changeLetterAfter(R"("token":")")},
    };
    ExpectNoBackend();
    for (const auto& [name, damage] : damages) {
        RestoreBackup();
        auto bytes = ReadFile(folder / name).value();
        damage(bytes);
        ReplaceFile(folder / name, bytes);

        StartAndSeeTheRefusal();
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
        // contents.
        EXPECT_TRUE(ReadFile(folder / name) == bytes) << name;
        // Only the damaged file is put back. The others stay as the refused start left them, so
        // this also shows that it did them no harm.
        fs::copy(backup / name, folder / name, fs::copy_options::overwrite_existing);
        EXPECT_EQ(HoldingsAfterStart(), initial) << name;
    }
}

} // namespace
} // namespace tessivar
