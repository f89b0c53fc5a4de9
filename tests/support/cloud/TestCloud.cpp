/*
 * Connects game runtimes to an embedded cloud service and lets a test break chosen calls on the
 * way. Install gives the current runtime a CloudClient whose FaultyChannel consults that client's
 * CloudCalls and then asks the service through a WaitingClient, which blocks until the answer is
 * there. Answers and failures alike go to the client's inbox. The operator's reads and writes
 * bypass the channel and use a second Database on the same storage.
 */
#include "support/cloud/TestCloud.h"

#include "platform/cloud/client/Channel.h"
#include "platform/cloud/service/CloudService.h"
#include "platform/cloud/store/PostgresStore.h"
#include "platform/cloud/store/SqliteStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Services.h"

#include <utility>

namespace tessivar {
namespace {

// Waits for each answer and hands it back; only listeners' later snapshots go to the inbox directly.
class WaitingClient final : public ServiceClient, public std::enable_shared_from_this<WaitingClient> {
public:
    // The inbox may be left empty only for a client that attaches no listener, as in Apply,
    // because Deliver passes snapshots on to it unchecked.
    explicit WaitingClient(std::shared_ptr<Inbox> inbox = {}) : inbox(std::move(inbox)) {}

    Reply Ask(CloudService& service, Request request, Timestamp now) {
        std::unique_lock lock(mutex);
        // The lock is held from before the submission until the wait releases it, so the answer
        // cannot slip in unnoticed. The service must therefore deliver from another thread, since
        // Deliver takes the same mutex.
        service.Submit(shared_from_this(), std::move(request), now);
        answered.wait(lock, [this] { return answer.has_value(); });
        // Empties the slot, or the next Ask would return at once with this old answer.
        return *std::exchange(answer, std::nullopt);
    }

    void Deliver(Reply reply) override {
        if (!reply.IsAnswer()) return inbox->Deliver(std::move(reply));
        const std::lock_guard lock(mutex);
        answer = std::move(reply);
        answered.notify_one();
    }

private:
    std::shared_ptr<Inbox> inbox;
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Reply> answer;
};

} // namespace

class FaultyChannel final : public Channel {
public:
    FaultyChannel(TestCloud& cloud, CloudCalls& calls) : cloud(cloud), calls(calls) {}

    void Open(std::shared_ptr<Inbox> opened) override {
        inbox = std::move(opened);
        // Each opening makes a new client, so the service does not take a reopened channel for the
        // earlier one.
        client = std::make_shared<WaitingClient>(inbox);
    }

    void Send(Request request) override {
        const bool counts = !std::holds_alternative<request::Listen>(request.body) &&
                            !std::holds_alternative<request::StopListening>(request.body);
        // Counted calls start at 1, unused plans stay 0 and listener requests get -1, so none of
        // these match by accident. After four calls, FailCall(2) sets `failing` to 6 and the sixth
        // call fails.
        const int number = counts ? ++calls.count : -1;
        // Made up front because the request is moved into the service below, while its id is still
        // needed afterwards.
        const Reply failure{request.id,
                            reply::Failure{CloudErrorCode::NetworkFailed, "The connection was lost"}};
        // Being offline or killed also fails listener requests, whereas the two refusals below let
        // them through.
        if (calls.offline || calls.killed || number == calls.failing) return inbox->Deliver(failure);
        if (counts && calls.forgingSignedOut)
            return inbox->Deliver(
                {request.id, reply::Failure{CloudErrorCode::Unauthenticated, "Not signed in"}});
        if (counts && (calls.refusing || number == calls.refused))
            return inbox->Deliver(
                {request.id, reply::Failure{CloudErrorCode::Internal, "The service's storage failed"}});
        // From here on the request has been carried out, whatever the caller gets to hear about
        // it.
        const Reply answer = client->Ask(*cloud.service, std::move(request), clock.UtcNow());
        if (number == calls.restartAt) {
            cloud.RestartService();
            inbox->Deliver(failure);
            return inbox->ReportConnectionLost();
        }
        // Once true this stays true, because a killed channel returns further up and never gets
        // here again.
        calls.killed = number == calls.killedAt;
        inbox->Deliver(number == calls.unanswered || calls.killed ? failure : answer);
    }

private:
    TestCloud& cloud;
    CloudCalls& calls;
    const Clock& clock = Runtime::Current().clock;
    std::shared_ptr<Inbox> inbox;
    std::shared_ptr<WaitingClient> client;
};

namespace {

std::unique_ptr<Store> OpenStore(const std::string& storeUrl, const TemporaryFolder& folder) {
    return storeUrl.empty() ? OpenSqliteStore(folder / "cloud.db") : OpenPostgresStore(storeUrl);
}

} // namespace

TestCloud::TestCloud(const std::string& storeUrl)
    : storeUrl(storeUrl), service(std::make_shared<CloudService>(OpenStore(storeUrl, folder))),
      database(std::make_unique<Database>(OpenStore(storeUrl, folder))) {}

TestCloud::~TestCloud() = default;

CloudCalls& TestCloud::Install(const std::string& device) {
    // A deque keeps references to its elements valid as it grows at the end, so the channels of
    // earlier clients can hold on to theirs.
    auto channel = std::make_unique<FaultyChannel>(*this, calls.emplace_back());
    Services::Current().Install(std::make_shared<CloudClient>(std::move(channel), SessionFile(device)));
    return calls.back();
}

DocumentSnapshot TestCloud::Get(const std::string& path) {
    DocumentSnapshot document;
    database->Transact(Store::Access::Read, [&] { document = database->Get(ParseDocumentPath(path)); });
    return document;
}

std::vector<DocumentSnapshot> TestCloud::List(const std::string& path) {
    std::vector<DocumentSnapshot> documents;
    database->Transact(Store::Access::Read,
                       [&] { documents = database->Find(Query(ParseCollectionPath(path))); });
    return documents;
}

void TestCloud::Set(const std::string& path, ValueMap fields) {
    Apply(WriteBatch().Set(ParseDocumentPath(path), std::move(fields)));
}

void TestCloud::Merge(const std::string& path, ValueMap fields) {
    Apply(WriteBatch().Merge(ParseDocumentPath(path), std::move(fields)));
}

void TestCloud::Delete(const std::string& path) {
    Apply(WriteBatch().Delete(ParseDocumentPath(path)));
}

void TestCloud::RestartService() {
    // The old service is let go before a new one opens the same database. Channels look the
    // service up through the cloud on each call, so they find the new one.
    service.reset();
    service = std::make_shared<CloudService>(OpenStore(storeUrl, folder));
}

void TestCloud::Apply(const WriteBatch& batch) {
    // Uses the current runtime's clock if there is one, so that an operator's write is dated in
    // the same time as the game's calls.
    const Timestamp now =
        Runtime::CurrentOrNull() ? Timestamp(Time::UtcNow()) : std::chrono::system_clock::now();
    database->Transact(Store::Access::Write, [&] { database->Apply(batch, now); });
    // The service tells its listeners of outside changes before it answers anything.
    std::make_shared<WaitingClient>()->Ask(*service, {0, {}, request::StopListening()}, now);
}

} // namespace tessivar
