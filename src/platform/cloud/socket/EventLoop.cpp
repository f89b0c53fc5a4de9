/*
 * Runs all sockets of a server or client on one `io_context`, whose callbacks share `LoopState`
 * without locks. An incoming connection passes from `LoopState::Accept` through the HTTP upgrade
 * to `Admit`, which counts it or refuses it; an outgoing one enters through `EventLoop::Connect`.
 * Both end up in `sockets`, which keeps them alive until `ForgetEnded` finds them finished. A
 * repeating tick drives the sockets, clears out the ended ones and retries accepting. `Shutdown`
 * stops the context, after which `Run` keeps turning it until the last socket has ended.
 */
#include "platform/cloud/socket/EventLoop.h"

#include "platform/cloud/socket/BeastSocket.h"
#include "platform/cloud/socket/RefusalLog.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <unordered_map>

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

    // `admit` is told the client's address once the upgrade has been read, and may refuse it with a code.
    void Accept(const EventLoop::Acceptor& acceptor, const std::string& trustedProxy,
                std::function<std::optional<CloseCode>(const std::string&)> admit) {
        struct Upgrade {
            beast::flat_buffer buffer;
            beast::http::request<beast::http::empty_body> request;
        };
        // Both asynchronous steps below use the buffer or the request after this method has
        // returned, so their callbacks share ownership.
        const auto upgrade = std::make_shared<Upgrade>();
        beast::http::async_read(
            stream.next_layer(), upgrade->buffer, upgrade->request,
            Then([this, upgrade, &acceptor, trustedProxy, admit](std::size_t) {
                // The header counts only when the peer itself is the proxy, as any other client
                // could write whatever address it likes there. It must be taken before `admit`,
                // which counts by `RemoteAddress`.
                if (!trustedProxy.empty() && RemoteAddress() == trustedProxy)
                    TakeForwardedAddress(upgrade->request["X-Forwarded-For"]);
                const auto refusal = admit(RemoteAddress());
                // A refused client is upgraded too, since a close code can only travel over an
                // open WebSocket. It gets no handler, and `acceptor` never hears of it.
                stream.async_accept(upgrade->request, Then([this, upgrade, &acceptor, refusal] {
                                        if (!refusal)
                                            handler = acceptor(shared_from_this(), upgrade->request.target());
                                        Opened();
                                        if (refusal) Close(*refusal, "Too many connections; try again later");
                                    }));
            }));
    }
};

} // namespace

// `io` comes first so that it is destroyed last: the timer, the listener and the sockets are all
// built on it.
struct LoopState {
    void Add(std::shared_ptr<LoopSocket> socket) {
        // A socket that arrives during a shutdown is still stored, so that `Run` waits for its end
        // as well.
        if (isShuttingDown) socket->Close(CloseCode::GoingAway);
        socket->budget = &budget;
        sockets.push_back(std::move(socket));
    }

    // Counts the socket and marks it with `countedAt`, or gives the code to refuse it with and
    // counts nothing. With `connections` at 2, the third client is refused until `ForgetEnded` has
    // dropped one of the first two.
    std::optional<CloseCode> Admit(LoopSocket& socket, const std::string& address) {
        if (admitted >= limits.connections) {
            refusals.Note(address, "--connections", limits.connections);
            return CloseCode::TryAgainLater;
        }
        if (acceptedAt[address] >= limits.connectionsPerAddress) {
            refusals.Note(address, "--connections-per-address", limits.connectionsPerAddress);
            return CloseCode::TryAgainLater;
        }
        socket.countedAt = address;
        ++acceptedAt[address];
        ++admitted;
        return std::nullopt;
    }

    // Beyond the limits, a socket is told to try again later; far beyond them, it is not even heard.
    void Accept() {
        // At most one accept is pending, although every tick calls this too. A closed listener
        // returns before the flag is set.
        if (!listener.is_open() || std::exchange(isAccepting, true)) return;
        listener.async_accept(io, [this](beast::error_code error, TcpSocket accepted) {
            isAccepting = false;
            if (error) return; // Out of descriptors, most likely: the next tick tries again.
            const auto socket = std::make_shared<PlainSocket>(std::move(accepted));
            // This compares all sockets held, outgoing and refused ones included, not just
            // `admitted`. With limits of 100 and 1000, a connection that finds 1100 sockets is
            // dropped here, and its destruction closes it without an answer.
            if (sockets.size() < limits.connections + limits.refusalsHeard) {
                Add(socket);
                // A raw pointer is enough, as the socket calls this from its own callback and is
                // alive then.
                socket->Accept(acceptor, limits.trustedProxy,
                               [this, socket = socket.get()](const std::string& address) {
                                   return Admit(*socket, address);
                               });
            }
            Accept();
        });
    }

    void TickLater() {
        ticker.expires_after(LoopSocket::TickInterval);
        ticker.async_wait([this](beast::error_code) {
            // An index survives a `Tick` that leads to `Connect`, whose `push_back` would
            // invalidate iterators.
            for (std::size_t i = 0; i < sockets.size(); ++i)
                sockets[i]->Tick();
            ForgetEnded();
            Accept();
            TickLater();
        });
    }

    // Undoes what `Admit` counted, for sockets that it let in. An address leaves the map with its
    // last socket, so the map doesn't grow with every address ever seen.
    void ForgetEnded() {
        std::erase_if(sockets, [this](const auto& socket) {
            if (!socket->HasEnded()) return false;
            if (socket->countedAt) {
                const auto count = acceptedAt.find(*socket->countedAt);
                if (--count->second == 0) acceptedAt.erase(count);
                --admitted;
            }
            return true;
        });
    }

    asio::io_context io{1};
    asio::steady_timer ticker{io};
    tcp::acceptor listener{io};
    std::optional<asio::signal_set> signals;
    EventLoop::Acceptor acceptor;
    std::vector<std::shared_ptr<LoopSocket>> sockets;
    std::unordered_map<std::string, std::size_t> acceptedAt;
    std::size_t admitted = 0;
    EventLoop::Limits limits;
    RefusalLog refusals;
    SendBudget budget;
    bool isAccepting = false;
    bool isShuttingDown = false;
};

EventLoop::EventLoop() : state(std::make_unique<LoopState>()) {
    // From here on a timer is always pending, so the context never runs out of work and `Run`
    // returns only after a stop.
    state->TickLater();
}

// Defined here because `LoopState` is incomplete in the header.
EventLoop::~EventLoop() = default;

void EventLoop::Run() {
    state->io.run();
    // A stopped context runs nothing more until it is restarted, and the sockets still need it to
    // finish closing. The ticks go on meanwhile, so `RunOne` doesn't wait forever.
    state->io.restart();
    for (state->ForgetEnded(); !state->sockets.empty(); state->ForgetEnded()) {
        RunOne();
        state->io.poll();
    }
    state->io.poll();
}

void EventLoop::SetLimits(const Limits& limits) {
    state->limits = limits;
    state->refusals = RefusalLog(limits.tellOperator);
    // Only the limit changes, as the sockets point to this budget. Sockets already admitted stay,
    // even above a lowered connection limit.
    state->budget.limit = limits.sendBytes;
}

void EventLoop::RunOne() {
    state->io.run_one();
}

bool EventLoop::RunOneFor(std::chrono::milliseconds limit) {
    return state->io.run_one_for(limit) > 0;
}

void EventLoop::Post(std::function<void()> call) {
    asio::post(state->io, std::move(call));
}

void EventLoop::StopListening() {
    beast::error_code ignored;
    state->listener.close(ignored);
}

void EventLoop::PostAfter(std::chrono::milliseconds delay, std::function<void()> call) {
    // The callback owns its timer, since destroying the timer would cancel the wait.
    const auto timer = std::make_shared<asio::steady_timer>(state->io, delay);
    timer->async_wait([timer, call = std::move(call)](beast::error_code error) {
        if (!error) call();
    });
}

void EventLoop::Shutdown() {
    // The flag is set before anything closes, so that `Add` closes newcomers too. A second call
    // does nothing.
    if (std::exchange(state->isShuttingDown, true)) return;
    StopListening();
    for (const auto& socket : state->sockets)
        socket->Close(CloseCode::GoingAway);
    state->io.stop();
}

void EventLoop::OnTermination(std::function<void()> handler) {
    // The handler runs as an ordinary callback of the loop, not inside the signal, so it may use
    // the loop freely. Calling this again replaces the signal set, which cancels the earlier wait
    // with an error.
    state->signals.emplace(state->io, SIGTERM, SIGINT).async_wait([handler](beast::error_code error, int) {
        if (!error) handler();
    });
}

HostAndPort EventLoop::Listen(const HostAndPort& address, Acceptor acceptor) {
    try {
        const auto endpoints = tcp::resolver(state->io).resolve(address.host, std::to_string(address.port));
        // Only the first address that the name resolves to is listened on.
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
    // The caller's weak pointer expires once the loop has forgotten the ended socket, unless
    // something else still holds it.
    return socket;
}

} // namespace tessivar
