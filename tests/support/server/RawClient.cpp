/*
 * Talks to a server over one socket whose events go to a handler shared with the event loop. The
 * waiting calls turn the loop through RunUntil until the handler holds what they want. Messages
 * queue in order of arrival, so one that came early is kept for the next Receive.
 */
#include "support/server/RawClient.h"

#include "platform/cloud/protocol/Codec.h"

#include <deque>
#include <stdexcept>

namespace tessivar {

// Once `onMessage` is set, new messages bypass the queue, and Receive finds just those queued
// before.
struct RawClient::Handler final : SocketHandler {
    void OnMessage(std::string_view message) override {
        if (onMessage)
            onMessage(message);
        else
            messages.emplace_back(message);
    }
    void OnEnded(const SocketEnd& ended) override { end = ended; }

    std::function<void(std::string_view)> onMessage;
    std::deque<std::string> messages;
    std::optional<SocketEnd> end;
};

// `handler` is declared before `socket`, so it exists when Connect takes it.
RawClient::RawClient(EventLoop& loop, const ServerUrl& server, const std::string& target,
                     const std::string& fromAddress)
    : loop(loop), handler(std::make_shared<Handler>()),
      socket(loop.Connect(server, target, {MaxReplyBytes, SIZE_MAX, std::chrono::seconds(60)}, handler,
                          fromAddress)) {}

RawClient::~RawClient() {
    // The weak pointer yields nothing once the socket is gone, and then there is nothing to abort.
    if (const auto open = socket.lock()) open->Abort();
}

void RawClient::Send(std::string message) {
    if (const auto open = socket.lock()) open->Send(std::move(message));
}

void RawClient::StopReading() {
    socket.lock()->SetPaused(true);
}

void RawClient::RunUntil(const std::function<bool()>& done, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the loop turns, so a message already queued is given at once,
    // even past the deadline.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited 30 s in vain for " + std::string(what));
        loop.RunOneFor(std::chrono::milliseconds(100));
    }
}

std::string RawClient::Receive() {
    RunUntil([this] { return !handler->messages.empty() || handler->end; }, "a message or the end");
    // Messages that came before the end are handed out first; the end is an error only when the
    // queue is empty.
    if (handler->messages.empty()) throw std::runtime_error("The connection ended: " + handler->end->detail);
    auto message = std::move(handler->messages.front());
    handler->messages.pop_front();
    return message;
}

SocketEnd RawClient::AwaitEnd() {
    RunUntil([this] { return handler->end.has_value(); }, "the connection's end");
    return *handler->end;
}

bool RawClient::HasEnded() const {
    return handler->end.has_value();
}

ReplyBody RawClient::Ask(const std::string& token, RequestBody body) {
    Send(EncodeRequest({1, token, std::move(body)}));
    // The next message is taken for the reply, whatever it is. Earlier ones must have been
    // received, and OnEachMessage must not be in use, or Receive would wait in vain.
    return DecodeReply(Receive()).value().body;
}

reply::Session RawClient::SignIn() {
    return std::get<reply::Session>(Ask({}, request::SignInAnonymously()));
}

void RawClient::OnEachMessage(std::function<void(std::string_view)> onMessage) {
    handler->onMessage = std::move(onMessage);
}

} // namespace tessivar
