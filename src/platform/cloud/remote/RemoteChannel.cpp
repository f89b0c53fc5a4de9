#include "platform/cloud/remote/RemoteChannel.h"

#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/protocol/Route.h"
#include "platform/cloud/remote/NetworkThread.h"

#include <utility>

namespace tessivar {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr SocketLimits Limits{
    .messageBytes = MaxReplyBytes, .sendQueueBytes = 64 * MaxRequestBytes, .silence = 30s};
constexpr auto AnswerTime = 10s;

} // namespace

// The channel's half on the network thread.
class RemoteChannel::Line final : public SocketHandler, public std::enable_shared_from_this<Line> {
public:
    Line(EventLoop& loop, ServerUrl server, std::shared_ptr<Inbox> inbox)
        : loop(loop), server(std::move(server)), inbox(std::move(inbox)) {}

    void Send(std::uint32_t requestId, std::string message) {
        if (!std::exchange(hasSocket, true))
            socket = loop.Connect(server, Route::ServiceTarget(), Limits, shared_from_this());
        deadlines[requestId] = steady_clock::now() + AnswerTime;
        if (const auto open = socket.lock()) open->Send(std::move(message));
    }

    void Close() {
        if (const auto open = socket.lock()) open->Close(CloseCode::Normal);
    }

private:
    void OnMessage(std::string_view message) override {
        auto reply = DecodeReply(message);
        if (!reply) return socket.lock()->Close(CloseCode::BrokeProtocol);
        if (reply->IsAnswer()) deadlines.erase(reply->id);
        inbox->Deliver(std::move(*reply));
    }

    void OnTick() override {
        if (!deadlines.empty() && deadlines.begin()->second < steady_clock::now()) socket.lock()->Abort();
    }

    void OnEnded(const SocketEnd& end) override {
        hasSocket = false;
        inbox->ReportConnectionLost();
        const auto failure =
            end.code == CloseCode::OtherVersion
                ? reply::Failure{CloudErrorCode::Unsupported,
                                 "The server speaks another version of the protocol"}
            : end.code == CloseCode::TryAgainLater
                ? reply::Failure{CloudErrorCode::TooManyRequests,
                                 "The server has as many connections as it can take; try again later"}
                : reply::Failure{CloudErrorCode::NetworkFailed,
                                 "No connection to " + server.ToString() + ": " + end.detail};
        for (const auto& [requestId, deadline] : std::exchange(deadlines, {}))
            inbox->Deliver({requestId, failure});
    }

    EventLoop& loop;
    ServerUrl server;
    std::shared_ptr<Inbox> inbox;
    std::weak_ptr<WebSocket> socket;
    bool hasSocket = false; // until its end has been handled
    std::map<std::uint32_t, steady_clock::time_point> deadlines;
};

RemoteChannel::RemoteChannel(std::shared_ptr<NetworkThread> network, ServerUrl server)
    : network(std::move(network)), server(std::move(server)) {}

RemoteChannel::~RemoteChannel() {
    if (line) network->loop.Post([line = line] { line->Close(); });
}

void RemoteChannel::Open(std::shared_ptr<Inbox> inbox) {
    line = std::make_shared<Line>(network->loop, server, std::move(inbox));
}

void RemoteChannel::Send(Request request) {
    network->loop.Post([line = line, id = request.id, message = EncodeRequest(request)]() mutable {
        line->Send(id, std::move(message));
    });
}

} // namespace tessivar
