#include "server/ServiceConnection.h"

#include "platform/cloud/protocol/Codec.h"
#include "server/Server.h"

namespace tessivar {
namespace {

constexpr SocketLimits Limits{.messageBytes = MaxRequestBytes,
                              .sendQueueBytes = 2 * MaxReplyBytes,
                              .silence = std::chrono::seconds(60)};

// Further requests stay unread meanwhile, so that one client cannot fill the service's queue.
constexpr int MaxUnanswered = 16;

} // namespace

ServiceConnection::ServiceConnection(Server& server, const std::shared_ptr<WebSocket>& socket)
    : Connection(server, socket) {
    socket->SetLimits(Limits);
}

// A query's answer may be large, so an address has only a few under way, on all its connections together.
void ServiceConnection::OnMessage(std::string_view message) {
    auto request = DecodeRequest(message);
    if (!request) return socket->Close(CloseCode::BrokeProtocol, "The request could not be read");
    ++unanswered;
    if (std::holds_alternative<Query>(request->body)) {
        auto& underWay = server.queriesAt[address];
        if (underWay >= Server::MaxQueriesPerAddress)
            return OnReply({request->id, reply::Failure{CloudErrorCode::TooManyRequests,
                                                        "Too many queries from this address at once"}});
        ++underWay;
        queries.insert(request->id);
    }
    Submit(std::move(*request));
    UpdateFlow();
}

void ServiceConnection::OnReply(const Reply& reply) {
    Answer(EncodedReply::Of(reply));
}

// The service encodes the replies that it sends here on its own thread.
void ServiceConnection::DeliverEncoded(EncodedReply reply) {
    server.loop.Post([self = std::static_pointer_cast<ServiceConnection>(shared_from_this()),
                      reply = std::move(reply)]() mutable {
        if (reply.isAnswer) self->Answered();
        if (self->socket) self->Answer(std::move(reply));
    });
}

void ServiceConnection::Answer(EncodedReply reply) {
    if (const auto query = queries.find(reply.id); query != queries.end() && reply.isAnswer) {
        queries.erase(query);
        server.ReleaseQuery(address);
    }
    socket->Send(std::move(reply.bytes));
    if (reply.isAnswer) --unanswered;
    UpdateFlow();
}

void ServiceConnection::OnDisconnected() {
    for (std::size_t i = 0; i < queries.size(); ++i)
        server.ReleaseQuery(address);
    queries.clear();
}

void ServiceConnection::OnTick() {
    UpdateFlow();
}

// A client that is late to sign in still gets the answers it is owed, one of which may sign it in.
void ServiceConnection::UpdateFlow() {
    const bool isOverdue = IsSignInOverdue();
    if (isOverdue && unanswered == 0) socket->Close(CloseCode::Normal);
    socket->SetPaused(isOverdue || unanswered >= MaxUnanswered);
}

} // namespace tessivar
