#pragma once

#include "platform/cloud/service/ServiceClient.h"
#include "platform/cloud/store/Database.h"

#include <memory>

namespace tessivar {

// The document listeners of all clients. It belongs to the service's thread.
class Listeners {
public:
    static constexpr std::size_t MaxPerClient = 16;

    // `sent` is the snapshot that answers the request. False when the client has too many listeners.
    bool Attach(const std::shared_ptr<ServiceClient>& client, const Request& listen,
                const DocumentSnapshot& sent);
    void Detach(const std::shared_ptr<ServiceClient>& client, std::uint32_t listenId);

    // Forgets the listeners of clients that no longer exist.
    void Sweep();

    bool IsEmpty() const { return byClient.empty(); }

    // Sends each listener its document if that has changed and the listener may still read it.
    void Publish(Database& database);

private:
    struct Listener {
        Request request;
        std::string path;
        std::int64_t revision = 0;
        bool isDue = false; // stays set until the document could be read
    };

    void Refresh(Database& database);

    std::map<std::weak_ptr<ServiceClient>, std::vector<Listener>, std::owner_less<>> byClient;
    bool isAnyDue = false;
};

} // namespace tessivar
