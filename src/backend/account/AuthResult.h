#pragma once

#include <string>

namespace tessivar {

enum class AuthState { NotInitialized, SignedOut, SigningIn, SignedInAnonymous, SignedInEmail, Error };

// How an account operation ended.
struct AuthResult {
    bool success = false;
    std::string userId;
    std::string email;
    std::string errorMessage; // For the player to read.
    AuthState state = AuthState::Error;

    static AuthResult Succeeded(std::string userId, std::string email, AuthState state) {
        return {true, std::move(userId), std::move(email), {}, state};
    }
    static AuthResult Failed(std::string error) { return {.errorMessage = std::move(error)}; }
};

} // namespace tessivar
