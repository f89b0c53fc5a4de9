#pragma once

#include "platform/cloud/client/Channel.h"

namespace tessivar {

class Clock;
class CloudService;
class ServiceClient;

// The way to a service in this process, whose time is that of the runtime current at construction.
class EmbeddedChannel : public Channel {
public:
    explicit EmbeddedChannel(std::shared_ptr<CloudService> service);

    void Open(std::shared_ptr<Inbox> inbox) override;
    void Send(Request request) override;

private:
    const Clock& clock;
    std::shared_ptr<CloudService> service;
    std::shared_ptr<ServiceClient> client;
};

} // namespace tessivar
