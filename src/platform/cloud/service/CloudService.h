#pragma once

#include "platform/cloud/service/Listeners.h"
#include "platform/cloud/service/RequestHandler.h"

namespace tessivar {

// The backend: accounts, documents and functions, the same inside the game and inside the server.
//
// One thread writes the database. It takes all the requests that are waiting as a group. The reads of clients
// with nothing else before them in the group go to threads that only read, each on a connection of its own,
// and are answered as soon as each has run; the rest run in order in one transaction, which commits once
// those reads are done, and are answered once it is durable; so the busier the service is, the more writes
// share a disk flush.
class CloudService {
public:
    // Is told of storage failures, on the service's thread.
    using ErrorLog = std::function<void(const std::string&)>;

    // Throws `StoreError` when the database cannot be used.
    explicit CloudService(std::unique_ptr<Store> store, ErrorLog errorLog = {},
                          const ServiceLimits& limits = {});

    // Finishes the requests that are waiting.
    ~CloudService();

    // May be called on any thread. `now` is the service's time for this request. The client's listeners
    // end when it is destroyed.
    void Submit(std::shared_ptr<ServiceClient> client, Request request, Timestamp now);

private:
    struct Job {
        std::shared_ptr<ServiceClient> client;
        Request request;
        Timestamp now;
        std::optional<std::string> provenHash;
        Outcome outcome;
    };

    void Enqueue(Job job);
    void Run(std::stop_token stop);
    std::vector<Job> TakeGroup(std::stop_token stop);
    // A thread that answers reads, on a connection of its own.
    struct Reader {
        explicit Reader(std::unique_ptr<Store> store) : database(std::move(store)) {}

        Database database;
        std::deque<Job> queue;
        std::string lastError;
        std::jthread thread;
    };

    void ReadAhead(std::vector<Job>& group);
    void RunReader(Reader& reader, std::stop_token stop);
    void WaitForReads();
    void Answer(Database& reading, std::vector<Job>& reads, std::string& lastFailure);
    void Handle(std::vector<Job>& group);
    void UpdateListeners(Job& job);
    void Publish();
    void Finish(Job job);
    void Report(std::string& lastFailure, const StoreError& error);
    void MarkBroken(const std::string& reason);
    void RunChecks(std::stop_token stop);

    Database database;
    ErrorLog errorLog;
    std::string lastError;
    Listeners listeners;

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<Job> waiting;

    std::mutex readMutex;
    std::condition_variable_any readWakeUp;
    std::condition_variable readsDone;
    std::size_t readsUnderWay = 0;
    std::vector<std::unique_ptr<Reader>> readers;

    // The storage has failed for good, so that what is written may never be found again.
    std::atomic<bool> broken = false;

    AddressLimits addressLimits;
    PasswordHasher hasher;
    std::jthread thread;
    std::jthread checker;
};

} // namespace tessivar
