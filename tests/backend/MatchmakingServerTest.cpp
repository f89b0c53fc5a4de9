#include "backend/BackendServices.h"
#include "backend/matchmaking/MatchmakingManager.h"
#include "backend/player/UserDataManager.h"
#include "platform/cloud/InstallCloud.h"
#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "support/runtime/TemporaryFolder.h"
#include "support/runtime/TestRuntime.h"
#include "support/server/RawClient.h"
#include "support/server/ServerProcess.h"

#include <gmock/gmock.h>
#include <list>
#include <thread>

// Matchmaking of the game's own client against a real server, with a queue that others fill with junk.

namespace tessivar {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A run of the game whose backend is the server, stepped in real time.
struct RemotePlayer : TestRuntime {
    RemotePlayer(const ServerUrl& server, const std::string& dataDir, int rating)
        : TestRuntime(1, dataDir), rating(rating) {
        const auto scope = Enter();
        InstallCloud(dataDir, server.ToString());
        AddBackendServices(scenes.Persistent());
        matchmaking = &MatchmakingManager::Instance();
        matchmaking->OnMatchFound.Subscribe(root, [this] { isMatched = true; });
    }

    bool IsReady() {
        const auto scope = Enter();
        auto* data = UserDataManager::Find();
        if (!data || !data->IsLoaded()) return false;
        data->Profile()->rating = rating;
        return true;
    }

    void Search() {
        const auto scope = Enter();
        matchmaking->StartMatchmakingAsync();
    }

    MatchmakingManager* matchmaking = nullptr;
    bool isMatched = false;
    int rating = 0;
};

// 24 entries from three addresses, each as many as an address may keep waiting, of a rating that fits no
// honest player here, rewritten every 2 s so that they are always the newest in the queue.
class Junk {
public:
    explicit Junk(const ServerUrl& server) {
        thread = std::jthread([this, server](std::stop_token stop) { Run(server, stop); });
        while (!isWritten)
            std::this_thread::sleep_for(10ms);
    }

private:
    void Run(const ServerUrl& server, std::stop_token stop) {
        EventLoop loop;
        std::list<RawClient> clients;
        std::vector<std::pair<RawClient*, reply::Session>> junk;
        for (int address = 2; address <= 4; ++address)
            for (int entry = 0; entry < 8; ++entry) {
                auto& client = clients.emplace_back(loop, server, Route::ServiceTarget(),
                                                    "127.0.0." + std::to_string(address));
                junk.emplace_back(&client, client.SignIn());
            }
        while (!stop.stop_requested()) {
            for (auto& [client, player] : junk)
                client->Ask(player.token,
                            WriteBatch().Set(Collection("matchmaking_queue").Document(player.user.id),
                                             {{"status", "waiting"},
                                              {"rating", 2900},
                                              {"speedMode", false},
                                              {"createdAt", ServerTimestamp()}}));
            isWritten = true;
            for (const auto until = Clock::now() + 2s; Clock::now() < until && !stop.stop_requested();)
                std::this_thread::sleep_for(50ms);
        }
    }

    std::atomic<bool> isWritten = false;
    std::jthread thread;
};

struct MatchmakingOnAServer : testing::Test {
    // Steps both games in real time until the condition holds, or for `limit`.
    bool StepUntil(const std::function<bool()>& condition, Clock::duration limit) {
        for (const auto end = Clock::now() + limit; Clock::now() < end;) {
            for (auto* player : {&ann, &bob})
                player->Step();
            if (condition()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    TemporaryFolder folder;
    ServerProcess server{folder / "server.db"};
    RemotePlayer ann{server.url, folder / "ann", 1000};
    RemotePlayer bob{server.url, folder / "bob", 1200};
};

TEST_F(MatchmakingOnAServer, TwoPlayersWhoFitMeetThroughRefreshedJunk) {
    ASSERT_TRUE(StepUntil([&] { return ann.IsReady() && bob.IsReady(); }, 20s));
    const Junk junk(server.url);
    ann.Search();
    ASSERT_TRUE(StepUntil([&] { return ann.matchmaking->State() == MatchmakingState::Waiting; }, 10s));

    // Long enough for the junk to have been written again since Ann's entry.
    StepUntil([] { return false; }, 3s);
    bob.Search();
    EXPECT_TRUE(StepUntil([&] { return ann.isMatched && bob.isMatched; }, 15s))
        << "Ann " << static_cast<int>(ann.matchmaking->State()) << ", Bob "
        << static_cast<int>(bob.matchmaking->State());
    EXPECT_EQ(ann.matchmaking->Result().sessionName, bob.matchmaking->Result().sessionName);
}

} // namespace
} // namespace tessivar
