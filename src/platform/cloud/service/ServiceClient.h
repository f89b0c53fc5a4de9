#pragma once

#include "platform/cloud/protocol/Codec.h"

#include <atomic>

namespace tessivar {

// The service's end of one client's connection.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    // Called on the service's thread; it must not block.
    virtual void Deliver(Reply reply) = 0;

    // A client that sends its replies on as bytes takes them encoded, on the service's thread, and a stored
    // document then goes out as it is stored, without being decoded and encoded again.
    virtual bool TakesEncoded() const { return false; }
    virtual void DeliverEncoded(EncodedReply reply) { Deliver(*DecodeReply(reply.bytes)); }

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
