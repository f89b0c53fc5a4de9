/*
 * Turns document reads, writes, transactions and listeners into requests sent through the shared
 * `Caller`. The single-document writes each build a one-write batch and go through `Commit`, and a
 * transaction is a loop of `Get`, `decide` and `Commit`. A listener is a `Watch`: its listen
 * request's id marks the later change events meant for it, and a lost connection or passing
 * failure makes it wait, detach and attach again.
 */
#include "platform/cloud/client/DocumentClient.h"

#include "platform/cloud/client/Caller.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

#include <utility>

namespace tessivar {
namespace {

constexpr int MaxTransactionAttempts = 5;
constexpr double ReattachSeconds = 1;

// Keeps one listener attached to the service, through lost connections, for as long as it exists.
class Watch : public Owner {
public:
    using Callback = std::function<void(const DocumentSnapshot&)>;

    Watch(Caller& caller, DocumentPath path, Callback onSnapshot)
        : caller(&caller), path(std::move(path)), onSnapshot(std::move(onSnapshot)) {
        // While a listen request is unanswered, its own failure answer starts the next attempt;
        // reacting here too would start a second one.
        caller.OnConnectionLost.Subscribe(*this, [this] {
            if (isAttached) AttachLater();
        });
        caller.OnDocumentChanged.Subscribe(*this, [this](std::uint32_t id, const DocumentSnapshot& document) {
            if (id == listenId) Report(document);
        });
        Attach();
    }

    ~Watch() { Detach(); }

private:
    void Attach() {
        if (!caller) return;
        // The request's id doubles as the listener's id, in change events and in `StopListening`.
        listenId = caller->Send(request::Listen{path}, [self = Ref(this)](const ReplyBody& answer) {
            if (self) self->HandleAnswer(answer);
        });
    }

    void Detach() {
        if (caller && listenId != 0) caller->Send(request::StopListening{listenId});
        listenId = 0;
    }

    void AttachLater() {
        // Cleared before the wait, so that another loss during it does not start a second routine.
        isAttached = false;
        StartRoutine(ReattachCo());
    }

    // An attempt that merely timed out may still have attached, so it is taken back first.
    Routine ReattachCo() {
        co_await RealSeconds(ReattachSeconds);
        Detach();
        Attach();
    }

    void HandleAnswer(const ReplyBody& answer) {
        if (const auto* document = std::get_if<DocumentSnapshot>(&answer)) {
            // Set before `Report`, whose callback may destroy this watch.
            isAttached = true;
            return Report(*document);
        }
        // Lost connections and storage failures may pass, so they are retried; a refusal such as
        // `PermissionDenied` ends the attempts.
        const auto* failure = std::get_if<reply::Failure>(&answer);
        if (!failure || failure->code == CloudErrorCode::NetworkFailed ||
            failure->code == CloudErrorCode::Internal)
            return AttachLater();
        Log::Warning("[Cloud] Cannot listen to {0}: {1}", path.ToString(), failure->message);
    }

    // The callback may destroy this watch, so it runs as a copy and last.
    void Report(const DocumentSnapshot& document) {
        // Unset at first, so even a missing document, revision 0, is reported once. After a
        // reattach, revision 7 following 7 is dropped and 8 is reported.
        if (std::exchange(reportedRevision, document.revision) == document.revision) return;
        const Callback callback = onSnapshot;
        callback(document);
    }

    Ref<Caller> caller;
    DocumentPath path;
    Callback onSnapshot;
    std::uint32_t listenId = 0;
    bool isAttached = false;
    std::optional<std::int64_t> reportedRevision;
};

} // namespace

Task<DocumentSnapshot> DocumentClient::Get(DocumentPath path) {
    return caller.Call<DocumentSnapshot>(request::GetDocument{std::move(path)});
}

Task<std::vector<DocumentSnapshot>> DocumentClient::List(CollectionPath collection) {
    return Find(Query(std::move(collection)));
}

Task<std::vector<DocumentSnapshot>> DocumentClient::Find(Query query) {
    return caller.Call<std::vector<DocumentSnapshot>>(std::move(query));
}

Task<void> DocumentClient::Set(DocumentPath path, ValueMap fields) {
    return Commit(WriteBatch().Set(std::move(path), std::move(fields)));
}

Task<void> DocumentClient::Merge(DocumentPath path, ValueMap fields) {
    return Commit(WriteBatch().Merge(std::move(path), std::move(fields)));
}

Task<void> DocumentClient::Update(DocumentPath path, ValueMap fields) {
    return Commit(WriteBatch().Update(std::move(path), std::move(fields)));
}

Task<void> DocumentClient::Delete(DocumentPath path) {
    return Commit(WriteBatch().Delete(std::move(path)));
}

Task<void> DocumentClient::Commit(WriteBatch batch) {
    return caller.Call<void>(std::move(batch));
}

Task<DocumentSnapshot>
DocumentClient::RunTransaction(DocumentPath path, std::function<WriteBatch(const DocumentSnapshot&)> decide) {
    for (int attempt = 1;; ++attempt) {
        auto reading = Get(path);
        const DocumentSnapshot read = co_await reading;
        // What `decide` throws leaves the loop from here, without a retry.
        auto committing = Commit(decide(read).IfUnchanged(read));
        try {
            co_await committing;
            co_return read;
        } catch (const CloudError& error) {
            // A conflict on attempts 1 to 4 reads afresh; the fifth is thrown. `NetworkFailed` is
            // not retried, as the write may already have been applied.
            if (error.Code() != CloudErrorCode::Conflict || attempt == MaxTransactionAttempts) throw;
        }
    }
}

DocumentListener DocumentClient::Listen(DocumentPath path,
                                        std::function<void(const DocumentSnapshot&)> onSnapshot) {
    // The `shared_ptr<void>` keeps the deleter of `Watch`, so dropping the last copy runs its
    // destructor, which detaches.
    return std::make_shared<Watch>(caller, std::move(path), std::move(onSnapshot));
}

} // namespace tessivar
