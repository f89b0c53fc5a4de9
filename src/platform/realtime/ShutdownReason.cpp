/*
 * Gives each reason its enumerator's spelling as text that lives as long as the program, so the
 * view never dangles.
 */
#include "platform/realtime/ShutdownReason.h"

namespace tessivar {

std::string_view ToString(ShutdownReason reason) {
    switch (reason) {
    case ShutdownReason::Ok: return "Ok";
    case ShutdownReason::Replaced: return "Replaced";
    case ShutdownReason::NoServer: return "NoServer";
    case ShutdownReason::ConnectionTimeout: return "ConnectionTimeout";
    case ShutdownReason::ConnectionLost: return "ConnectionLost";
    case ShutdownReason::NotSignedIn: return "NotSignedIn";
    case ShutdownReason::IncompatibleVersion: return "IncompatibleVersion";
    case ShutdownReason::MaxCcuReached: return "MaxCcuReached";
    case ShutdownReason::SessionFull: return "SessionFull";
    case ShutdownReason::InvalidSessionName: return "InvalidSessionName";
    case ShutdownReason::ProtocolError: return "ProtocolError";
    case ShutdownReason::NotInvited: return "NotInvited";
    case ShutdownReason::AlreadySeated: return "AlreadySeated";
    }
    // Reached by a number outside the enumerators, which a cast from a received byte can yield: 12
    // is AlreadySeated, 13 ends here.
    return "Unknown";
}

} // namespace tessivar
