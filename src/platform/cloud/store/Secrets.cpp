/*
 * Wraps libsodium's random numbers, hashes and password hashing in standard strings and integers.
 * Each public function first calls RequireSodium, so callers need no setup of their own.
 */
#include "platform/cloud/store/Secrets.h"

#include <array>
#include <sodium.h>
#include <span>
#include <stdexcept>
#include <vector>

namespace tessivar {
namespace {

void RequireSodium() {
    // The static runs sodium_init once, even with several threads; it returns 1 if the library was
    // already initialised, hence the test for >= 0.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The closing zero lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

} // namespace

std::string RandomHex(std::size_t byteCount) {
    RequireSodium();
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::int64_t RandomRevision() {
    RequireSodium();
    std::uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    // The shift clears the sign and the 1 rules out zero: 4 becomes 2 | 1 = 3.
    return static_cast<std::int64_t>(bits >> 1 | 1);
}

std::string Fingerprint(std::string_view text) {
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return ToHex(hash);
}

std::string HashPassword(std::string_view password) {
    RequireSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int status = crypto_pwhash_str_alg(
        hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
        crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    // The text carries its own salt and costs, so equal passwords hash differently.
    return status == 0 ? hash.data() : "";
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
    RequireSodium();
    // An empty or malformed hash matches nothing.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace tessivar
