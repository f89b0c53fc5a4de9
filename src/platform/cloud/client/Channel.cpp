/*
 * Moves replies from other threads onto the dispatcher, whose posted task appends them to
 * `arrived` if the inbox still exists.
 */
#include "platform/cloud/client/Channel.h"

namespace tessivar {

void Inbox::ExpectAnswer(std::uint32_t requestId) {
    const std::lock_guard lock(mutex);
    owed.emplace(requestId, dispatcher.BeginWork());
}

void Inbox::Deliver(Reply reply) {
    const std::lock_guard lock(mutex);
    // Destroyed after the post, so at any moment either the owed work or the posted arrival is
    // pending.
    Dispatcher::Work untilPosted;
    if (const auto work = owed.find(reply.id); reply.IsAnswer() && work != owed.end())
        untilPosted = std::move(owed.extract(work).mapped());
    Post(std::move(reply));
}

void Inbox::ReportConnectionLost() {
    Post(ConnectionLost());
}

void Inbox::Post(Arrival arrival) {
    dispatcher.Post([self = weak_from_this(), arrival = std::move(arrival)]() mutable {
        if (const auto inbox = self.lock()) inbox->arrived.push_back(std::move(arrival));
    });
}

} // namespace tessivar
