#include "platform/cloud/service/CloudService.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <unordered_set>
#include <utility>

namespace tessivar {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxGroupSize = 256;
// A query's answer may be large, so that a group of many would hold much memory at once. A query that is read
// ahead is answered as soon as it has run, so only those that wait for the group's transaction count.
constexpr std::size_t MaxGroupQueries = 4;
constexpr std::size_t MaxGroupShare = 16;
// Threads that answer reads beside the one that writes, each on a connection of its own, and how many reads
// each takes into one transaction.
constexpr int ReadThreads = 4;
constexpr std::size_t MaxReadBatch = 32;

// How often an idle service looks for changes made by other processes.
constexpr auto PollWhileListening = 25ms;
constexpr auto PollOtherwise = 1000ms;
constexpr auto SweepInterval = 1s;
// How often the storage is checked through, at the least; a check that takes long waits many times as long.
constexpr auto MinCheckInterval = 2s;
constexpr int CheckPause = 20;

ReplyBody Failure(CloudErrorCode code, std::string message) {
    return reply::Failure{code, std::move(message)};
}

ReplyBody Unavailable() {
    return Failure(CloudErrorCode::Internal, "The database is not available");
}

ReplyBody RefusedWrite() {
    return Failure(CloudErrorCode::Internal,
                   "The server's database has failed, so it takes no changes until it is restored");
}

bool IsRead(const RequestBody& body) {
    return std::holds_alternative<request::GetDocument>(body) || std::holds_alternative<Query>(body) ||
           std::holds_alternative<request::GetAccount>(body);
}

// Of the jobs of a group, in order, tells those that are read ahead of its transaction: the reads of clients
// that have nothing but reads before them in the group, so that no client reads ahead of its own write.
class ReadsAhead {
public:
    bool Admits(const ServiceClient& client, const RequestBody& body) const {
        return IsRead(body) && !waitingOnOthers.contains(&client);
    }

    // Takes the job into the group; true when it is read ahead.
    bool Take(const ServiceClient& client, const RequestBody& body) {
        if (Admits(client, body)) return true;
        waitingOnOthers.insert(&client);
        return false;
    }

private:
    std::unordered_set<const ServiceClient*> waitingOnOthers;
};

// Which of `count` reading threads reads for a client. Clients lie at addresses many bytes apart, so the
// address is mixed before it is divided.
std::size_t ReaderOf(const ServiceClient& client, std::size_t count) {
    constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&client) * Mix) >> 32) % count;
}

// What a group will read is fetched in two steps, the sessions of its tokens and then what their users read,
// so that a database far away is asked twice and not for every document.
template <class Jobs>
void Prefetch(Database& database, const Jobs& jobs) {
    std::vector<DocumentPath> paths;
    for (const auto& job : jobs)
        if (!job.request.token.empty()) paths.push_back(SessionOfToken(job.request.token));
    database.Prefetch(paths);
    paths.clear();
    for (const auto& job : jobs) {
        auto read = DocumentsRead(job.request.body, UserIdOfToken(database, job.request.token, job.now));
        paths.insert(paths.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
    database.Prefetch(paths);
}

} // namespace

CloudService::CloudService(std::unique_ptr<Store> store, ErrorLog errorLog, const ServiceLimits& limits)
    : database(std::move(store)), errorLog(std::move(errorLog)), addressLimits(limits),
      hasher(limits.passwords) {
    database.GiveBackFreeSpace();
    const auto reportDamage = [this](const std::string& path) {
        if (this->errorLog)
            this->errorLog("the stored document " + path +
                           " is damaged: reading it fails and queries skip it; restore it or delete it");
    };
    database.OnDamage(reportDamage);
    for (int i = 0; i < ReadThreads; ++i) {
        auto store = database.OpenReader();
        if (!store) break;
        readers.push_back(std::make_unique<Reader>(std::move(store)));
        readers.back()->database.OnDamage(reportDamage);
    }
    for (auto& reader : readers)
        reader->thread =
            std::jthread([this, &reader = *reader](std::stop_token stop) { RunReader(reader, stop); });
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    checker = std::jthread([this](std::stop_token stop) { RunChecks(stop); });
}

CloudService::~CloudService() {
    hasher.Stop();
}

void CloudService::Submit(std::shared_ptr<ServiceClient> client, Request request, Timestamp now) {
    Enqueue({std::move(client), std::move(request), now, std::nullopt, {}});
}

void CloudService::Enqueue(Job job) {
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(job));
    }
    wakeUp.notify_one();
}

void CloudService::Run(std::stop_token stop) {
    auto nextSweep = std::chrono::steady_clock::now();
    for (;;) {
        const bool isStopping = stop.stop_requested();
        auto group = TakeGroup(stop);
        if (group.empty() && isStopping) return;

        if (!group.empty()) {
            ReadAhead(group);
            Handle(group);
            WaitForReads();
        }
        for (auto& job : group)
            UpdateListeners(job);
        // A listener's first snapshot precedes its changes, and they precede the answer to their cause.
        const auto others = std::stable_partition(group.begin(), group.end(), [](const Job& job) {
            return std::holds_alternative<request::Listen>(job.request.body);
        });
        std::for_each(group.begin(), others, [this](Job& job) { Finish(std::move(job)); });
        Publish();
        std::for_each(others, group.end(), [this](Job& job) { Finish(std::move(job)); });

        if (const auto now = std::chrono::steady_clock::now(); now >= nextSweep) {
            if (!broken) try {
                    database.RequireInPlace();
                } catch (const StoreDamaged& error) {
                    MarkBroken(error.what());
                }
            listeners.Sweep();
            addressLimits.Sweep(std::chrono::system_clock::now());
            nextSweep = now + SweepInterval;
        }
    }
}

std::vector<CloudService::Job> CloudService::TakeGroup(std::stop_token stop) {
    std::unique_lock lock(mutex);
    wakeUp.wait_for(lock, stop, listeners.IsEmpty() ? PollOtherwise : PollWhileListening,
                    [this] { return !waiting.empty(); });
    // A query that waits for the group's transaction holds its answer until the group is through.
    const auto isHeldQuery = [](const ReadsAhead& ahead, const Job& job) {
        return std::holds_alternative<Query>(job.request.body) &&
               !ahead.Admits(*job.client, job.request.body);
    };
    std::vector<Job> group;
    if (waiting.size() <= MaxGroupSize) {
        ReadsAhead ahead;
        std::size_t held = 0;
        for (const auto& job : waiting) {
            held += isHeldQuery(ahead, job);
            ahead.Take(*job.client, job.request.body);
        }
        if (held <= MaxGroupQueries) {
            group.assign(std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
            waiting.clear();
            return group;
        }
    }
    // When more waits than a group takes, each address has a share of it, and what is left goes to those that
    // want more, so that one that sends much waits behind itself and not others. A client's requests keep
    // their order, as those of an address that has been held back stay back together.
    std::vector<bool> isTaken(waiting.size());
    std::vector<std::size_t> taken;
    std::size_t queries = 0;
    ReadsAhead ahead;
    const auto share = [&](std::size_t perAddress) {
        std::map<std::string_view, std::size_t> takenAt;
        std::set<std::string_view> heldBack;
        for (std::size_t i = 0; i < waiting.size() && taken.size() < MaxGroupSize; ++i) {
            if (isTaken[i]) continue;
            const auto& job = waiting[i];
            const std::string_view address = job.client->Address();
            const bool isOverShare = !address.empty() && takenAt[address] >= perAddress;
            const bool isHeld = isHeldQuery(ahead, job);
            if (heldBack.contains(address) || isOverShare || (isHeld && queries >= MaxGroupQueries)) {
                heldBack.insert(address);
            } else {
                ++takenAt[address];
                queries += isHeld;
                ahead.Take(*job.client, job.request.body);
                isTaken[i] = true;
                taken.push_back(i);
            }
        }
    };
    share(MaxGroupShare);
    share(MaxGroupSize);
    group.reserve(taken.size());
    for (const auto i : taken)
        group.push_back(std::move(waiting[i]));
    // What stays behind closes up towards the back, so that what waited after the last job taken stays put.
    auto to = static_cast<std::ptrdiff_t>(*std::ranges::max_element(taken));
    for (auto from = to; from >= 0; --from) {
        if (isTaken[static_cast<std::size_t>(from)]) continue;
        if (from != to) waiting[to] = std::move(waiting[from]);
        --to;
    }
    waiting.erase(waiting.begin(), waiting.begin() + to + 1);
    return group;
}

// Reads see only what is committed, so they need not wait for the group's writes, nor hold their answers
// until the group is through: each is answered as soon as it has run, in a transaction that only reads, on
// the threads that read. A client's reads stay on one of them, in order.
void CloudService::ReadAhead(std::vector<Job>& group) {
    ReadsAhead ahead;
    const auto rest = std::stable_partition(group.begin(), group.end(), [&](const Job& job) {
        return ahead.Take(*job.client, job.request.body);
    });
    std::vector<Job> reads(std::make_move_iterator(group.begin()), std::make_move_iterator(rest));
    group.erase(group.begin(), rest);
    if (reads.empty()) return;
    if (readers.empty()) return Answer(database, reads, lastError);
    {
        const std::lock_guard lock(readMutex);
        readsUnderWay += reads.size();
        for (auto& job : reads)
            readers[ReaderOf(*job.client, readers.size())]->queue.push_back(std::move(job));
    }
    readWakeUp.notify_all();
}

void CloudService::RunReader(Reader& reader, std::stop_token stop) {
    for (;;) {
        std::vector<Job> batch;
        {
            std::unique_lock lock(readMutex);
            readWakeUp.wait(lock, stop, [&] { return !reader.queue.empty(); });
            if (reader.queue.empty()) return;
            const auto end = reader.queue.begin() +
                             static_cast<std::ptrdiff_t>(std::min(reader.queue.size(), MaxReadBatch));
            batch.assign(std::make_move_iterator(reader.queue.begin()), std::make_move_iterator(end));
            reader.queue.erase(reader.queue.begin(), end);
        }
        Answer(reader.database, batch, reader.lastError);
        {
            const std::lock_guard lock(readMutex);
            readsUnderWay -= batch.size();
        }
        readsDone.notify_all();
    }
}

// A write of the group waits for the reads ahead of it, so that a client's read never sees its own later
// write, and no answer overtakes another of the same client.
void CloudService::WaitForReads() {
    std::unique_lock lock(readMutex);
    readsDone.wait(lock, [this] { return readsUnderWay == 0; });
}

void CloudService::Answer(Database& reading, std::vector<Job>& reads, std::string& lastFailure) {
    std::size_t answered = 0;
    try {
        // Should the transaction be repeated, what has been answered is not asked again.
        reading.Transact(Store::Access::Read, [&] {
            Prefetch(reading, std::span(reads).subspan(answered));
            for (; answered < reads.size(); ++answered) {
                auto& job = reads[answered];
                CallContext call{reading, job.now, {}, job.client->Address(), nullptr};
                job.outcome = HandleRequest(call, job.request, job.provenHash);
                if (!call.userId.empty()) job.client->MarkSignedIn();
                Finish(std::move(job));
            }
        });
        lastFailure.clear();
    } catch (const StoreError& error) {
        Report(lastFailure, error);
        for (; answered < reads.size(); ++answered) {
            reads[answered].outcome = Unavailable();
            Finish(std::move(reads[answered]));
        }
    }
}

// Once the storage has failed for good, writes are refused, as a restart would not find them.
void CloudService::Handle(std::vector<Job>& group) {
    if (group.empty()) return;
    const bool refusesWrites = broken;
    const bool mayWrite = !refusesWrites && std::ranges::any_of(group, [](const Job& job) {
        return MayWrite(job.request.body);
    });
    try {
        database.Transact(mayWrite ? Store::Access::Write : Store::Access::Read, [&] {
            Prefetch(database, group);
            for (auto& job : group) {
                if (refusesWrites && MayWrite(job.request.body)) {
                    job.outcome = RefusedWrite();
                    continue;
                }
                CallContext call{database, job.now, {}, job.client->Address(), &addressLimits};
                job.outcome = HandleRequest(call, job.request, job.provenHash);
                if (!call.userId.empty()) job.client->MarkSignedIn();
            }
            WaitForReads();
        });
        // What has just been committed must be where a restart finds it before it is acknowledged.
        if (mayWrite) database.RequireInPlace();
        lastError.clear();
    } catch (const StoreError& error) {
        Report(lastError, error);
        for (auto& job : group)
            job.outcome = broken && MayWrite(job.request.body) ? RefusedWrite() : Unavailable();
    }
}

void CloudService::UpdateListeners(Job& job) {
    if (const auto* stop = std::get_if<request::StopListening>(&job.request.body))
        listeners.Detach(job.client, stop->listenId);
    if (!std::holds_alternative<request::Listen>(job.request.body)) return;
    const auto* document = std::get_if<DocumentSnapshot>(&std::get<ReplyBody>(job.outcome));
    if (document && !listeners.Attach(job.client, job.request, *document))
        job.outcome = Failure(CloudErrorCode::TooManyRequests, "Too many listeners");
}

void CloudService::Publish() {
    try {
        listeners.Publish(database);
    } catch (const StoreError& error) {
        Report(lastError, error);
    }
}

void CloudService::Finish(Job job) {
    if (auto* work = std::get_if<PasswordWork>(&job.outcome)) {
        // Work that the hasher drops comes back without a proof, and is refused the second time round.
        const auto resume = [this, job](std::optional<std::string> provenHash) mutable {
            job.provenHash = std::move(provenHash);
            Enqueue(std::move(job));
        };
        const auto refusal = hasher.Submit(job.client.get(), job.client->Address(), std::move(*work), resume);
        if (refusal == PasswordHasher::Refusal::None) return;
        addressLimits.NotePasswordRefusal(job.client->Address(), refusal);
        job.outcome = Failure(CloudErrorCode::TooManyRequests, "The server is busy; try again shortly");
    }
    auto& client = *job.client;
    if (const auto* stored = std::get_if<StoredSnapshot>(&job.outcome)) {
        if (client.TakesEncoded())
            return client.DeliverEncoded(
                {job.request.id, true,
                 EncodeDocumentReply(job.request.id, stored->path, stored->fields, stored->revision)});
        job.outcome =
            ReplyBody(DocumentSnapshot{stored->path, *DecodeFields(stored->fields), stored->revision});
    }
    Reply reply{job.request.id, std::get<ReplyBody>(std::move(job.outcome))};
    if (client.TakesEncoded()) return client.DeliverEncoded(EncodedReply::Of(reply));
    client.Deliver(std::move(reply));
}

// An outage is reported once, not for every attempt that runs into it.
void CloudService::Report(std::string& lastFailure, const StoreError& error) {
    if (dynamic_cast<const StoreDamaged*>(&error)) return MarkBroken(error.what());
    if (std::exchange(lastFailure, error.what()) != error.what() && errorLog) errorLog(lastFailure);
}

void CloudService::MarkBroken(const std::string& reason) {
    if (!broken.exchange(true) && errorLog)
        errorLog(reason + ", so it takes no more changes: restore it from a backup and start again");
}

// Looks through the storage on a connection of its own, now and then, for damage that no request has touched
// yet. A storage that looks after itself has no check to run.
void CloudService::RunChecks(std::stop_token stop) {
    std::mutex sleeping;
    std::condition_variable_any wake;
    for (auto interval = std::chrono::steady_clock::duration(MinCheckInterval);;) {
        std::unique_lock lock(sleeping);
        wake.wait_for(lock, stop, interval, [] { return false; });
        if (stop.stop_requested() || broken) return;
        const auto start = std::chrono::steady_clock::now();
        try {
            const auto store = database.OpenReader();
            const auto problems = store ? store->QuickProblems() : std::nullopt;
            if (!problems) return;
            if (!problems->empty()) MarkBroken("the database is damaged (" + problems->front() + ")");
        } catch (const StoreDamaged& error) {
            MarkBroken(error.what());
        } catch (const StoreError&) {
            // Busy or briefly unreachable: the next check tries again.
        }
        interval = std::max<std::chrono::steady_clock::duration>(
            MinCheckInterval, CheckPause * (std::chrono::steady_clock::now() - start));
    }
}

} // namespace tessivar
