#include "platform/cloud/socket/EventLoop.h"

#include "platform/cloud/socket/BeastSocket.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>

namespace tessivar {
namespace {

using asio::ip::tcp;

class PlainSocket final : public BeastSocket<TcpSocket> {
public:
    explicit PlainSocket(TcpSocket tcpSocket) : BeastSocket(std::move(tcpSocket)) {}

    void Connect(const ServerUrl& server, const std::string& target, std::shared_ptr<SocketHandler> chosen,
                 const std::string& fromAddress) {
        handler = std::move(chosen);
        Dial(
            server.address, [this, server, target] { RequestUpgrade(server, target); }, fromAddress);
    }

    void Accept(const EventLoop::Acceptor& acceptor) {
        struct Upgrade {
            beast::flat_buffer buffer;
            beast::http::request<beast::http::empty_body> request;
        };
        const auto upgrade = std::make_shared<Upgrade>();
        beast::http::async_read(stream.next_layer(), upgrade->buffer, upgrade->request,
                                Then([this, upgrade, &acceptor](std::size_t) {
                                    stream.async_accept(upgrade->request, Then([this, upgrade, &acceptor] {
                                                            handler = acceptor(shared_from_this(),
                                                                               upgrade->request.target());
                                                            Opened();
                                                        }));
                                }));
    }
};

} // namespace

struct LoopState {
    void Add(std::shared_ptr<LoopSocket> socket) {
        if (isShuttingDown) socket->Close(CloseCode::GoingAway);
        sockets.push_back(std::move(socket));
    }

    void Accept() {
        if (!listener.is_open() || std::exchange(isAccepting, true)) return;
        listener.async_accept(io, [this](beast::error_code error, TcpSocket accepted) {
            isAccepting = false;
            if (error) return; // Out of descriptors, most likely: the next tick tries again.
            const auto socket = std::make_shared<PlainSocket>(std::move(accepted));
            Add(socket);
            socket->Accept(acceptor);
            Accept();
        });
    }

    void TickLater() {
        ticker.expires_after(LoopSocket::TickInterval);
        ticker.async_wait([this](beast::error_code) {
            for (std::size_t i = 0; i < sockets.size(); ++i)
                sockets[i]->Tick();
            ForgetEnded();
            Accept();
            TickLater();
        });
    }

    void ForgetEnded() {
        std::erase_if(sockets, [](const auto& socket) { return socket->HasEnded(); });
    }

    asio::io_context io{1};
    asio::steady_timer ticker{io};
    tcp::acceptor listener{io};
    std::optional<asio::signal_set> signals;
    EventLoop::Acceptor acceptor;
    std::vector<std::shared_ptr<LoopSocket>> sockets;
    bool isAccepting = false;
    bool isShuttingDown = false;
};

EventLoop::EventLoop() : state(std::make_unique<LoopState>()) {
    state->TickLater();
}

EventLoop::~EventLoop() = default;

void EventLoop::Run() {
    state->io.run();
    state->io.restart();
    for (state->ForgetEnded(); !state->sockets.empty(); state->ForgetEnded()) {
        RunOne();
        state->io.poll();
    }
    state->io.poll();
}

void EventLoop::RunOne() {
    state->io.run_one();
}

void EventLoop::Post(std::function<void()> call) {
    asio::post(state->io, std::move(call));
}

void EventLoop::Shutdown() {
    if (std::exchange(state->isShuttingDown, true)) return;
    state->listener.close();
    for (const auto& socket : state->sockets)
        socket->Close(CloseCode::GoingAway);
    state->io.stop();
}

void EventLoop::OnTermination(std::function<void()> handler) {
    state->signals.emplace(state->io, SIGTERM, SIGINT).async_wait([handler](beast::error_code error, int) {
        if (!error) handler();
    });
}

HostAndPort EventLoop::Listen(const HostAndPort& address, Acceptor acceptor) {
    try {
        const auto endpoints = tcp::resolver(state->io).resolve(address.host, std::to_string(address.port));
        state->listener = tcp::acceptor(state->io, endpoints.begin()->endpoint());
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + address.ToString() + ": " + error.code().message());
    }
    state->acceptor = std::move(acceptor);
    state->Accept();
    return {address.host, state->listener.local_endpoint().port()};
}

std::weak_ptr<WebSocket> EventLoop::Connect(const ServerUrl& server, std::string_view target,
                                            const SocketLimits& limits,
                                            std::shared_ptr<SocketHandler> handler,
                                            const std::string& fromAddress) {
    std::shared_ptr<LoopSocket> socket;
    if (server.isSecure) {
        socket = ConnectSecurely(state->io, server, target, std::move(handler));
    } else {
        const auto plain = std::make_shared<PlainSocket>(TcpSocket(state->io));
        plain->Connect(server, std::string(target), std::move(handler), fromAddress);
        socket = plain;
    }
    socket->SetLimits(limits);
    state->Add(socket);
    return socket;
}

} // namespace tessivar
