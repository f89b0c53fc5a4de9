#pragma once

#include "platform/cloud/service/Listeners.h"
#include "platform/cloud/service/RequestHandler.h"

namespace tessivar {

// The backend: accounts, documents and functions, the same inside the game and inside the server.
//
// One thread owns the database. It takes all the requests that are waiting as a group. The reads of clients
// with nothing else before them in the group run first, in a transaction that only reads, and are answered at
// once; the rest run in order in one transaction and are answered once that is durable, so the busier the
// service is, the more writes share a disk flush.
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
    void ReadAhead(std::vector<Job>& group);
    void Handle(std::vector<Job>& group);
    void UpdateListeners(Job& job);
    void Publish();
    void Finish(Job job);
    void Report(const StoreError& error);

    Database database;
    ErrorLog errorLog;
    std::string lastError;
    Listeners listeners;

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<Job> waiting;

    AddressLimits addressLimits;
    PasswordHasher hasher;
    std::jthread thread;
};

} // namespace tessivar
