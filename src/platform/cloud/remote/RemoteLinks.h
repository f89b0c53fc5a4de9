#pragma once

#include "platform/cloud/socket/ServerUrl.h"
#include "platform/realtime/SessionLink.h"

namespace tessivar {

class AuthClient;
class NetworkThread;

// Opens links to a server's relay, each on a connection of its own, as the user whom `auth` has signed in.
class RemoteLinks : public SessionLinkFactory {
public:
    RemoteLinks(std::shared_ptr<NetworkThread> network, ServerUrl server, const AuthClient& auth);

    std::unique_ptr<SessionLink> Open(const std::string& sessionName) override;

private:
    std::shared_ptr<NetworkThread> network;
    ServerUrl server;
    const AuthClient& auth;
};

} // namespace tessivar
