/*
 * Runs a relay and its links in one process, on a clock that moves only through `Advance`. A frame
 * sent on one link goes through the relay, which hands it to `Deliver` of the receiving link;
 * there it may be rewritten, gets an arrival time and waits in the inbox until the clock has
 * reached that time. Links share ownership of the hub with the network.
 */
#include "platform/realtime/MemoryNetwork.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "platform/realtime/Relay.h"

namespace tessivar {

// Frames reach the relay at once; the whole delay lies on the way from the relay to the receiver.
struct MemoryNetwork::Hub {
    Relay relay;
    double delaySeconds;
    double now = 0;
    std::vector<Link*> links{}; // in the order opened; null once destroyed
    // Keyed by the receiving link's position in `links`.
    std::map<std::size_t, FrameRewriter> rewriters{};
};

class MemoryNetwork::Link final : public SessionLink, private RelayPeer {
public:
    Link(std::shared_ptr<Hub> sharedHub, const std::string& sessionName) : hub(std::move(sharedHub)) {
        // `Deliver` looks up its own position in this list, so the link is listed before the relay
        // knows of it.
        hub->links.push_back(this);
        hub->relay.Join(*this, sessionName);
    }

    // The entry becomes null instead of being removed, so that later links keep their numbers.
    ~Link() override {
        hub->relay.Leave(*this);
        *std::ranges::find(hub->links, this) = nullptr;
    }

    void Send(std::span<const std::uint8_t> frame) override {
        if (!failure && !hub->relay.Forward(*this, frame)) Sever(ShutdownReason::ProtocolError);
    }

    std::optional<std::vector<std::uint8_t>> Receive() override {
        // Arrival times never decrease along the queue, so looking at the front is enough.
        if (inbox.empty() || inbox.front().arrival > hub->now) return std::nullopt;
        auto frame = std::move(inbox.front().bytes);
        inbox.pop_front();
        return frame;
    }

    std::optional<ShutdownReason> Failure() const override { return failure; }

    void Sever(ShutdownReason reason) {
        hub->relay.Leave(*this);
        failure = reason;
        // Frames that have already arrived can still be received; those under way are lost.
        std::erase_if(inbox, [this](const Frame& frame) { return frame.arrival > hub->now; });
    }

    bool IsIdle() const { return inbox.empty(); }

private:
    struct Frame {
        double arrival;
        std::vector<std::uint8_t> bytes;
    };

    void Deliver(std::span<const std::uint8_t> frame) override {
        std::vector<std::uint8_t> bytes(frame.begin(), frame.end());
        const auto index = static_cast<std::size_t>(std::ranges::find(hub->links, this) - hub->links.begin());
        if (const auto rewriter = hub->rewriters.find(index); rewriter != hub->rewriters.end()) {
            rewriter->second(bytes);
            if (bytes.empty()) return;
        }
        // A shortened delay must not let a frame overtake another. If one sent at 0 with a delay
        // of 0.5 still waits, one sent at 0.1 with a delay of 0.1 arrives at 0.5, not 0.2.
        const double notBefore = inbox.empty() ? 0 : inbox.back().arrival;
        inbox.push_back({std::max(hub->now + hub->delaySeconds, notBefore), std::move(bytes)});
    }

    std::shared_ptr<Hub> hub;
    std::deque<Frame> inbox;
    std::optional<ShutdownReason> failure;
};

MemoryNetwork::MemoryNetwork(double delaySeconds, std::size_t maxPlayers)
    : hub(std::make_shared<Hub>(Hub{Relay(maxPlayers), delaySeconds})) {}

std::unique_ptr<SessionLink> MemoryNetwork::Open(const std::string& sessionName) {
    return std::make_unique<Link>(hub, sessionName);
}

void MemoryNetwork::SetDelay(double seconds) {
    hub->delaySeconds = seconds;
}

void MemoryNetwork::Advance(double seconds) {
    hub->now += seconds;
}

void MemoryNetwork::Sever(std::size_t linkIndex, ShutdownReason reason) {
    // A number that was never opened makes `at` throw, while a destroyed link is passed over.
    if (Link* link = hub->links.at(linkIndex)) link->Sever(reason);
}

void MemoryNetwork::RewriteFramesTo(std::size_t linkIndex, FrameRewriter rewrite) {
    if (rewrite)
        hub->rewriters.insert_or_assign(linkIndex, std::move(rewrite));
    else
        hub->rewriters.erase(linkIndex);
}

bool MemoryNetwork::IsIdle() const {
    return std::ranges::all_of(hub->links, [](const Link* link) { return !link || link->IsIdle(); });
}

} // namespace tessivar
