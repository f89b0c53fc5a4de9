/*
 * Decodes UTF-8 strictly, one character per round, and gives up on the first malformed one.
 */
#include "platform/cloud/model/Utf8.h"

#include <array>
#include <bit>

namespace tessivar {

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    // Serves to refuse overlong forms: C0 AF would decode to 0x2F, which one byte can hold.
    constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // Leading one bits give the length: 0xE2 has three, and the mask 0x7F >> 3 keeps its low
        // four bits. A single one marks a continuation byte, which cannot start a character.
        const auto marks = static_cast<std::size_t>(std::countl_one(lead));
        const std::size_t length = marks == 0 ? 1 : marks;
        if (marks == 1 || marks > 4 || length > text.size()) return std::nullopt;

        char32_t character = lead & (0x7Fu >> marks);
        for (const char next : text.substr(1, length - 1)) {
            if ((next & 0xC0) != 0x80) return std::nullopt;
            character = character << 6 | static_cast<char32_t>(next & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < SmallestOfLength[length] || character > 0x10FFFF || isSurrogate) return std::nullopt;
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

} // namespace tessivar
