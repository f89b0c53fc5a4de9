/*
 * Decides whether an arriving message reaches its handler. The number must have a route, the
 * sender must be entitled to the route's direction, and only then are the arguments decoded; a
 * message that fails a step is logged and dropped.
 */
#include "net/wire/Messenger.h"

#include "net/flow/Seating.h"
#include "platform/runtime/Log.h"

namespace tessivar {

bool Messenger::MaySend(wire::Direction direction, PlayerRef sender) const {
    if (direction == wire::Direction::Request) return object.HasStateAuthority() && seating.IsSeated(sender);
    return sender == object.StateAuthority();
}

void Messenger::Dispatch(NetMessageReader& message, PlayerRef sender) {
    const auto index = message.Index();
    // The number comes from the wire, so its range is tested before it indexes the array.
    if (index >= routes.size() || !routes[index].decodeAndRun)
        Log::Warning("[BattleNetGameManager] Dropped unknown message {0} from {1}", index, sender);
    else if (!MaySend(routes[index].direction, sender))
        Log::Warning("[BattleNetGameManager] Dropped message {0}: {1} may not send it", index, sender);
    else if (!routes[index].decodeAndRun(message, sender))
        Log::Warning("[BattleNetGameManager] Dropped malformed message {0} from {1}", index, sender);
}

} // namespace tessivar
