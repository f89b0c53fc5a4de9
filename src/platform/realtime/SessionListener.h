#pragma once

#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/ShutdownReason.h"

namespace tessivar {

// What a session tells those who registered with its runner. Any of these may shut the session down.
class SessionListener {
public:
    virtual ~SessionListener() = default;

    virtual void OnConnectedToServer() {}

    // Raised for the local player too, and at the start for whoever was there already.
    virtual void OnPlayerJoined(PlayerRef) {}

    // When the master left, this peer holds authority already.
    virtual void OnPlayerLeft(PlayerRef) {}

    // The link broke. `OnShutdown` follows with the same reason.
    virtual void OnDisconnected(ShutdownReason) {}

    // Raised while the network object is still spawned.
    virtual void OnShutdown(ShutdownReason) {}
};

} // namespace tessivar
