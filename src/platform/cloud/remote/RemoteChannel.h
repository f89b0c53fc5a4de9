#pragma once

#include "platform/cloud/client/Channel.h"
#include "platform/cloud/socket/ServerUrl.h"

namespace tessivar {

class NetworkThread;

// The way to a server's service. It connects for the first request, and again for the first after a loss.
// Requests that a lost connection leaves unanswered fail, and are never sent again.
class RemoteChannel : public Channel {
public:
    RemoteChannel(std::shared_ptr<NetworkThread> network, ServerUrl server);
    ~RemoteChannel() override;

    void Open(std::shared_ptr<Inbox> inbox) override;
    void Send(Request request) override;

private:
    class Line;

    std::shared_ptr<NetworkThread> network;
    ServerUrl server;
    std::shared_ptr<Line> line;
};

} // namespace tessivar
