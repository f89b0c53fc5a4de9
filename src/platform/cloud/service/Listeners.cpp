/*
 * Keeps the listen requests of each client and runs them again when their documents change.
 * `Publish` marks the listeners whose paths changed, and `Refresh` answers those and delivers what
 * has a new revision. Clients are held weakly, so a listener doesn't keep its client alive.
 */
#include "platform/cloud/service/Listeners.h"

#include "platform/cloud/service/RequestHandler.h"

#include <utility>

namespace tessivar {

bool Listeners::Attach(const std::shared_ptr<ServiceClient>& client, const Request& listen,
                       const DocumentSnapshot& sent) {
    auto& listeners = byClient[client];
    if (listeners.size() >= MaxPerClient) return false;
    // The revision already sent is the mark that `Refresh` compares with, so a change that the
    // first snapshot included isn't delivered again.
    listeners.push_back({listen, sent.path.ToString(), sent.revision, false});
    return true;
}

void Listeners::Detach(const std::shared_ptr<ServiceClient>& client, std::uint32_t listenId) {
    const auto found = byClient.find(client);
    if (found == byClient.end()) return;
    std::erase_if(found->second, [&](const Listener& listener) { return listener.request.id == listenId; });
    if (found->second.empty()) byClient.erase(found);
}

void Listeners::Sweep() {
    std::erase_if(byClient, [](const auto& entry) { return entry.first.expired(); });
}

void Listeners::Publish(Database& database) {
    const auto changes = database.TakeChanges();
    if (changes.everything || !changes.paths.empty()) {
        for (auto& [client, listeners] : byClient)
            for (auto& listener : listeners)
                if (changes.everything || changes.paths.contains(listener.path))
                    isAnyDue = listener.isDue = true;
    }
    if (!isAnyDue) return;
    database.Transact(Store::Access::Read, [&] { Refresh(database); });
    // Reached only when the transaction succeeds: after a `StoreError` the flag stays set, and the
    // next `Publish` tries again even without new changes.
    isAnyDue = false;
}

void Listeners::Refresh(Database& database) {
    for (auto& [weakClient, listeners] : byClient) {
        for (auto& listener : listeners) {
            if (!listener.isDue) continue;
            CallContext call{database, {}, {}};
            auto answer = std::get<ReplyBody>(HandleRequest(call, listener.request, std::nullopt));
            listener.isDue = false;
            auto* document = std::get_if<DocumentSnapshot>(&answer);
            // Sent at revision 5 and now at 7, a document goes out once, as 7; still at 5, it is
            // skipped.
            if (!document || std::exchange(listener.revision, document->revision) == document->revision)
                continue;
            if (const auto client = weakClient.lock())
                client->Deliver({listener.request.id, reply::DocumentChanged{std::move(*document)}});
        }
    }
}

} // namespace tessivar
