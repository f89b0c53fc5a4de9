#pragma once

// Internal to this folder: whatever includes it takes half a minute to compile.

#include "platform/cloud/socket/EventLoop.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <utility>

namespace tessivar {

namespace asio = boost::asio;
namespace beast = boost::beast;

using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

// What all the sockets of one loop may hold, together, waiting to be sent.
struct SendBudget {
    std::size_t limit = SIZE_MAX;
    std::size_t used = 0;
};

// A socket as its loop sees it. Time is counted in the loop's ticks, so that no message has to set a timer.
class LoopSocket : public WebSocket {
public:
    static constexpr std::chrono::milliseconds TickInterval{500};

    virtual void Tick() = 0;
    virtual bool HasEnded() const = 0;

    SendBudget* budget = nullptr;
    std::optional<std::string> countedAt; // the address whose connections this one counts towards
};

// Starts connecting over TLS.
std::shared_ptr<LoopSocket> ConnectSecurely(asio::io_context& io, const ServerUrl& server,
                                            std::string_view target, std::shared_ptr<SocketHandler> handler);

// A WebSocket on `Transport`. A subclass makes the connection and then calls `Opened`.
template <class Transport>
class BeastSocket : public LoopSocket, public std::enable_shared_from_this<BeastSocket<Transport>> {
public:
    void SetLimits(const SocketLimits& chosen) final {
        limits = chosen;
        stream.read_message_max(limits.messageBytes);
    }

    const std::string& RemoteAddress() const final { return remoteAddress; }

    // A socket that already has something waiting may not take the last of the loop's budget: the one
    // that does not read is dropped, and the others go on.
    void Send(std::string message) final {
        if (hasEnded || closeCode) return;
        const auto size = message.size() + sizeof(std::string);
        if (queuedBytes + size > limits.sendQueueBytes)
            return End(SocketEnd::Cause::Broke, "too much is waiting to be sent");
        if (budget && queuedBytes > 0 && budget->used + size > budget->limit)
            return End(SocketEnd::Cause::Broke, "too much is waiting to be sent to all");
        queuedBytes += size;
        if (budget) budget->used += size;
        outgoing.push_back(std::move(message));
        Write();
    }

    void SetPaused(bool paused) final {
        isPaused = paused;
        Read();
    }

    void Close(CloseCode code, std::string reason = {}) final {
        if (!closeCode) {
            closeCode = code;
            closeReason = std::move(reason);
        }
        Write();
    }

    void Abort() final { End(SocketEnd::Cause::Closed, "given up"); }

    void Tick() final {
        if (hasEnded) return;
        const auto quiet = ++quietTicks * TickInterval;
        if (quiet > limits.silence) return End(SocketEnd::Cause::FellSilent, "no answer in time");
        if (closeCode && ++closingTicks * TickInterval > MaxClosingTime) return Abort();
        if (quiet > limits.silence / 3) Ping();
        if (handler) handler->OnTick();
    }

    bool HasEnded() const final { return hasEnded; }

protected:
    template <class... Arguments>
    explicit BeastSocket(Arguments&&... arguments) : stream(std::forward<Arguments>(arguments)...) {
        stream.binary(true);
        stream.auto_fragment(false);
        stream.control_callback([this](auto&&...) { quietTicks = 0; });
        RememberPeer();
    }

    // The last address in a proxy's X-Forwarded-For, which is the one that the proxy itself saw.
    void TakeForwardedAddress(std::string_view forwarded) {
        const auto last = forwarded.substr(forwarded.rfind(',') + 1);
        const auto start = last.find_first_not_of(' ');
        beast::error_code error;
        if (start == std::string_view::npos) return;
        const auto address = asio::ip::make_address(last.substr(start), error);
        if (!error) remoteAddress = address.to_string();
    }

    void RememberPeer() {
        beast::error_code error;
        if (const auto peer = Tcp().remote_endpoint(error); !error)
            remoteAddress = peer.address().to_string();
    }

    // A completion handler that keeps the socket alive, ends it on an error and otherwise goes on with
    // `next`.
    auto Then(auto next) {
        return [self = this->shared_from_this(), next](beast::error_code error, auto&&... results) mutable {
            if (error)
                self->End(error == beast::websocket::error::closed ? SocketEnd::Cause::Closed
                                                                   : SocketEnd::Cause::Broke,
                          error.message());
            if (!self->hasEnded) next(results...);
        };
    }

    // Looks the server up and connects to it, from `fromAddress` when one is given.
    void Dial(const HostAndPort& address, auto next, const std::string& fromAddress = {}) {
        const auto resolver = std::make_shared<asio::ip::tcp::resolver>(stream.get_executor());
        resolver->async_resolve(address.host, std::to_string(address.port),
                                Then([this, resolver, next, fromAddress](const auto& endpoints) {
                                    if (fromAddress.empty())
                                        return asio::async_connect(Tcp(), endpoints,
                                                                   Then([next](const auto&) { next(); }));
                                    const auto server = endpoints.begin()->endpoint();
                                    beast::error_code error;
                                    Tcp().open(server.protocol(), error);
                                    if (!error)
                                        Tcp().bind({asio::ip::make_address(fromAddress, error), 0}, error);
                                    if (error) return End(SocketEnd::Cause::Broke, error.message());
                                    Tcp().async_connect(server, Then([next] { next(); }));
                                }));
    }

    void RequestUpgrade(const ServerUrl& server, const std::string& target) {
        stream.async_handshake(server.address.ToString(), server.pathPrefix + target,
                               Then([this] { Opened(); }));
    }

    void Opened() {
        beast::error_code ignored;
        Tcp().set_option(asio::ip::tcp::no_delay(true), ignored);
        RememberPeer();
        isOpen = true;
        quietTicks = 0;
        Read();
        Write();
    }

    beast::websocket::stream<Transport, false> stream;
    std::shared_ptr<SocketHandler> handler;

private:
    static constexpr std::chrono::seconds MaxClosingTime{2};
    static constexpr std::size_t KeptBufferBytes = 4096;

    TcpSocket& Tcp() { return beast::get_lowest_layer(stream); }

    void Read() {
        if (!isOpen || hasEnded || closeCode || isPaused || isReading) return;
        isReading = true;
        stream.async_read(
            incoming, Then([this](std::size_t size) {
                quietTicks = 0;
                if (!closeCode) handler->OnMessage({static_cast<const char*>(incoming.data().data()), size});
                incoming.clear();
                if (incoming.capacity() > KeptBufferBytes) incoming.shrink_to_fit();
                isReading = false;
                Read();
            }));
    }

    void Write() {
        if (!isOpen || hasEnded || isWriting || (outgoing.empty() && !closeCode)) return;
        isWriting = true;
        if (outgoing.empty())
            return stream.async_close(beast::websocket::close_reason(
                                          static_cast<beast::websocket::close_code>(*closeCode), closeReason),
                                      Then([this] { End(SocketEnd::Cause::Closed, "closed"); }));
        stream.async_write(asio::buffer(outgoing.front()), Then([this](std::size_t size) {
                               queuedBytes -= size + sizeof(std::string);
                               if (budget) budget->used -= size + sizeof(std::string);
                               outgoing.pop_front();
                               isWriting = false;
                               Write();
                           }));
    }

    // One ping for each spell of silence.
    void Ping() {
        const bool isFirstTick = (quietTicks - 1) * TickInterval <= limits.silence / 3;
        if (!isFirstTick || !isOpen || closeCode || std::exchange(isPinging, true)) return;
        stream.async_ping({}, Then([this] { isPinging = false; }));
    }

    void End(SocketEnd::Cause cause, std::string detail) {
        if (std::exchange(hasEnded, true)) return;
        if (budget) budget->used -= queuedBytes;
        queuedBytes = 0;
        beast::error_code ignored;
        Tcp().close(ignored);
        const auto& told = stream.reason();
        SocketEnd end{isOpen ? cause : SocketEnd::Cause::NeverOpened, static_cast<CloseCode>(told.code),
                      told.reason.empty() ? std::move(detail)
                                          : std::string(told.reason.data(), told.reason.size())};
        asio::post(stream.get_executor(), [self = this->shared_from_this(), end = std::move(end)] {
            if (const auto told = std::exchange(self->handler, nullptr)) told->OnEnded(end);
        });
    }

    SocketLimits limits;
    std::string remoteAddress;
    beast::flat_buffer incoming;
    std::deque<std::string> outgoing;
    std::size_t queuedBytes = 0;
    std::optional<CloseCode> closeCode;
    std::string closeReason;
    int quietTicks = 0;
    int closingTicks = 0;
    bool isOpen = false;
    bool isPaused = false;
    bool isReading = false;
    bool isWriting = false;
    bool isPinging = false;
    bool hasEnded = false;
};

} // namespace tessivar
