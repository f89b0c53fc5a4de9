#pragma once

#include "platform/cloud/client/CloudClient.h"
#include "support/runtime/TemporaryFolder.h"

#include <deque>

namespace tessivar {

class CloudService;
class Database;

// Counts one client's calls and makes them fail as a lost connection would. A transaction is two calls,
// its read and its commit; attaching and stopping a listener are not counted.
class CloudCalls {
public:
    // The `n`th call from now, counting from 1, never reaches the service.
    void FailCall(int n) { failing = count + n; }
    // The `n`th call from now is carried out, but its caller sees it fail.
    void LoseAnswer(int n) { unanswered = count + n; }
    // The `n`th call from now is carried out, and then the service stops before it answers and starts
    // again on the same database: the answer is lost, the connection ends, and what the service held in
    // memory (its listeners among it) is gone.
    void RestartServiceAfter(int n) { restartAt = count + n; }
    // The `n`th call from now is carried out, and then the game is killed: it hears no answer, and nothing
    // more reaches the service.
    void KillAfter(int n) { killedAt = count + n; }
    // While offline, no call reaches the service.
    void SetOffline(bool value) { offline = value; }
    // The `n`th call from now is refused by the service, which changes nothing: a failure that is certain.
    void RefuseCall(int n) { refused = count + n; }
    // While refusing, the service turns down every call.
    void SetRefusing(bool value) { refusing = value; }
    // While forging, every call is answered "not signed in" before it reaches the service, as anyone on the
    // path of a connection without TLS can.
    void SetForgingSignedOut(bool value) { forgingSignedOut = value; }
    int CallCount() const { return count; }

private:
    friend class FaultyChannel;

    int count = 0;
    int failing = 0;
    int unanswered = 0;
    int refused = 0;
    int killedAt = 0;
    int restartAt = 0;
    bool killed = false;
    bool offline = false;
    bool refusing = false;
    bool forgingSignedOut = false;
};

// The real service on a database of its own, for any number of runtimes. It must outlive them. A call is
// carried out before it returns and answered in the next frame, so that runs repeat exactly.
class TestCloud {
public:
    // On a SQLite file of its own, or on the PostgreSQL database at `storeUrl`.
    explicit TestCloud(const std::string& storeUrl = {});
    ~TestCloud();

    // Gives the current runtime a client. The same device name again finds its session stored.
    CloudCalls& Install(const std::string& device = "phone");
    // Where that device keeps its session.
    std::string SessionFile(const std::string& device = "phone") const { return folder / (device + ".json"); }

    // An operator's view, by paths such as "users/abc/decks": no access rules apply, and listeners notice.
    DocumentSnapshot Get(const std::string& path);
    std::vector<DocumentSnapshot> List(const std::string& path);
    void Set(const std::string& path, ValueMap fields);
    void Merge(const std::string& path, ValueMap fields);
    void Delete(const std::string& path);

private:
    friend class FaultyChannel;

    void Apply(const WriteBatch& batch);
    void RestartService();

    const std::string storeUrl;
    TemporaryFolder folder;
    std::shared_ptr<CloudService> service;
    std::unique_ptr<Database> database;
    std::deque<CloudCalls> calls;
};

} // namespace tessivar
