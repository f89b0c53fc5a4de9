#pragma once

#include <cstdint>
#include <string_view>

namespace tessivar {

// Why a session ended or could not start. The values travel between the relay and its peers.
enum class ShutdownReason : std::uint8_t {
    Ok,
    Replaced,          // ended to make room for the next session
    NoServer,          // no link factory, or the server cannot be reached
    ConnectionTimeout, // the server did not answer, or fell silent
    ConnectionLost,
    NotSignedIn,
    IncompatibleVersion,
    MaxCcuReached, // the server holds as many players as it may
    SessionFull,
    InvalidSessionName,
    ProtocolError,
    NotInvited,    // the player was not paired into that session
    AlreadySeated, // the player holds a seat in another session
};

std::string_view ToString(ShutdownReason reason);

} // namespace tessivar
