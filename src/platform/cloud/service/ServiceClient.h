#pragma once

#include "platform/cloud/protocol/Messages.h"

#include <atomic>

namespace tessivar {

// The service's end of one client's connection.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    // Called on the service's thread; it must not block.
    virtual void Deliver(Reply reply) = 0;

    // Where the client is, for the limits that each place is held to; empty inside the game.
    const std::string& Address() const { return address; }

    // Whether any request of this client has come from a signed-in user.
    bool HasSignedIn() const { return signedIn; }
    void MarkSignedIn() { signedIn = true; }

protected:
    std::string address;

private:
    std::atomic<bool> signedIn = false;
};

} // namespace tessivar
