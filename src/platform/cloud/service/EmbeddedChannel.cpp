/*
 * Passes requests to a service in the same process and its replies to an inbox; `Open` must come
 * before `Send`, as the service uses the client of each job.
 */
#include "platform/cloud/service/EmbeddedChannel.h"

#include "platform/cloud/service/CloudService.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {
namespace {

class InboxClient final : public ServiceClient {
public:
    explicit InboxClient(std::shared_ptr<Inbox> inbox) : inbox(std::move(inbox)) {}
    // Runs on a thread of the service, not on the one that called `Send`.
    void Deliver(Reply reply) override { inbox->Deliver(std::move(reply)); }

private:
    std::shared_ptr<Inbox> inbox;
};

} // namespace

EmbeddedChannel::EmbeddedChannel(std::shared_ptr<CloudService> service)
    : clock(Runtime::Current().clock), service(std::move(service)) {}

void EmbeddedChannel::Open(std::shared_ptr<Inbox> inbox) {
    client = std::make_shared<InboxClient>(std::move(inbox));
}

void EmbeddedChannel::Send(Request request) {
    service->Submit(client, std::move(request), clock.UtcNow());
}

} // namespace tessivar
