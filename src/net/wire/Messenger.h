#pragma once

#include <array>
#include <functional>
#include <tuple>

#include "net/wire/BattleMessages.h"
#include "platform/realtime/NetworkObject.h"

namespace tessivar {

class Seating;

// Sends the battle's messages and routes those that arrive. A handler runs only for a well-formed message
// from someone entitled to send it: a request from one of the two players, anything else from the authority.
class Messenger {
public:
    Messenger(NetworkObject& object, const Seating& seating) : object(object), seating(seating) {}

    template <wire::Direction Way, class... Arguments>
    void Send(wire::Message<Way, Arguments...> message, const typename Arguments::Value&... values) {
        static_assert(Way != wire::Direction::Targeted);
        if constexpr (Way == wire::Direction::Request) {
            object.SendRequest(message(values...));
        } else {
            object.Broadcast(message(values...));
        }
    }

    template <class... Arguments>
    void SendTo(PlayerRef target, wire::Targeted<Arguments...> message,
                const typename Arguments::Value&... values) {
        object.SendTo(target, message(values...));
    }

    // The handler takes the message's arguments; a request's handler takes the sender before them.
    template <wire::Direction Way, class... Arguments, class Handler>
    void On(wire::Message<Way, Arguments...> message, Handler handler) {
        const auto run = [handler](PlayerRef sender, const typename Arguments::Value&... values) {
            if (!(Arguments::IsValid(values) && ...)) {
                return false;
            }
            if constexpr (Way == wire::Direction::Request) {
                handler(sender, values...);
            } else {
                handler(values...);
            }
            return true;
        };
        routes[message.index] = {Way, [run](NetMessageReader& in, PlayerRef sender) {
                                     // Braces read the arguments from left to right.
                                     const std::tuple call{sender, Arguments::Read(in)...};
                                     return in.Finished() && std::apply(run, call);
                                 }};
    }

    void Dispatch(NetMessageReader& message, PlayerRef sender);

    // Whether a handler takes the message with this number.
    bool Routes(std::uint16_t index) const { return index < routes.size() && routes[index].decodeAndRun; }

private:
    struct Route {
        wire::Direction direction{};
        std::function<bool(NetMessageReader&, PlayerRef)> decodeAndRun; // false when malformed
    };

    bool MaySend(wire::Direction direction, PlayerRef sender) const;

    NetworkObject& object;
    const Seating& seating;
    std::array<Route, wire::MessageCount + 1> routes;
};

} // namespace tessivar
