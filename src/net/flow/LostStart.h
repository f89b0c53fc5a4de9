#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/runtime/Services.h"

namespace tessivar {

// Word for the lobby that a match was left before it began, when there is no result to show for it.
class LostStart {
public:
    enum class Cause : std::uint8_t {
        None,
        LinkLost,      // the link broke
        BattleMissing, // the session held, but the battle never came through it
    };

    static void Note(Cause cause = Cause::LinkLost) { Services::Current().State<LostStart>().cause = cause; }
    // Once for each loss; None when there is nothing to tell.
    static Cause Take() { return std::exchange(Services::Current().State<LostStart>().cause, Cause::None); }
    // The text that tells the player.
    static std::string_view TextKey(Cause cause) {
        return cause == Cause::BattleMissing ? "lobby.match.no_battle" : "lobby.match.lost_start";
    }

private:
    Cause cause = Cause::None;
};

} // namespace tessivar
