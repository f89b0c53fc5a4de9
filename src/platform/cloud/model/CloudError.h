#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessivar {

// Why a call to the backend failed. The numbers travel on the wire and never change.
enum class CloudErrorCode : std::uint8_t {
    Internal = 1,         // The service's storage failed.
    InvalidArgument = 2,  // An unusable path, an oversized document, an unknown function.
    PermissionDenied = 3, // Refused by the access rules.
    Unauthenticated = 4,  // The call needs a signed-in user, or the session has been revoked.
    NotFound = 5,         // An update of a document that does not exist.
    Conflict = 6,         // A document changed between a transaction's read and its commit.
    Unsupported = 7,      // The service cannot do this, or speaks another protocol version.
    EmailInUse = 8,
    CredentialInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    NetworkFailed = 19, // No connection, or no answer in time. A write may or may not have been applied.
    WeakPassword = 23,
    QuotaExceeded = 24, // The player, or their address today, keeps as many documents or bytes as they may.
    StorageFull = 25,   // The server's disk is nearly full: it takes no new players and nothing more to keep.
};

// Thrown by awaiting a backend call that failed. `what()` is an English sentence.
class CloudError : public std::runtime_error {
public:
    CloudError(CloudErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    CloudErrorCode Code() const { return code; }

private:
    CloudErrorCode code;
};

} // namespace tessivar
