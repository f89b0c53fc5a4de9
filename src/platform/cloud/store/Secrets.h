#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Randomness and hashing that must hold against an adversary. Safe on any thread.

namespace tessivar {

// `byteCount` unguessable bytes, as hexadecimal text.
std::string RandomHex(std::size_t byteCount);

// A number above zero that will not come up twice.
std::int64_t RandomRevision();

// A quick one-way hash as hexadecimal text: for random tokens and for names, never for passwords.
std::string Fingerprint(std::string_view text);

// Argon2id, which takes a noticeable time on purpose. Hashing gives an empty text when memory runs out.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, const std::string& hash);

} // namespace tessivar
