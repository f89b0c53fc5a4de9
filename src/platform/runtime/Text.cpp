/*
 * Text helpers that work on bytes and ignore the locale. `Trim` and `Split` return views into
 * their argument, so the text must outlive the result. Decoding never fails: it puts a replacement
 * character where `IsValidUtf8` would answer false.
 */
#include "platform/runtime/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace tessivar {
namespace {

char Lower(char c) {
    // Only ASCII letters change, so the bytes of a multi-byte UTF-8 sequence stay intact.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Consumes one sequence, or one byte of a malformed one.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so 3.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const auto sequence = text.substr(0, length);
    // Just the lead byte goes for now. After a bad sequence the next call starts at the following
    // byte: E2 41 42 gives a replacement, then "AB".
    text.remove_prefix(1);
    if (length == 0) return lead;
    // A length of 1 is a continuation byte with no lead before it; a short sequence means that the
    // text ended early.
    if (length == 1 || length > 4 || sequence.size() < length) return Replacement;

    // For E2 82 AC the mask is 0x0F and leaves 2; the next bytes make it 0x82, then 0x20AC.
    char32_t point = lead & (0x7Fu >> length);
    for (const char byte : sequence.substr(1)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        point = point << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // A value that fits a shorter sequence is refused too: C0 80 would be 0, below 0x80. Here the
    // whole sequence yields a single replacement.
    return point < SmallestOfLength[length] || point > 0x10FFFF || surrogate ? Replacement : point;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // With `<=` a trailing separator yields a last empty piece: "a," gives "a" and "". Empty text
    // gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so empty pieces get their separators too.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, trailing characters and values beyond an `int` all give no result.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    // Each call consumes at least one byte, so the loop ends.
    while (!text.empty())
        points += TakeCodePoint(text);
    return points;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        // Zero means a byte that cannot start a sequence, such as 0x80 or 0xFF.
        if (length == 0 || i + length > text.size()) return false;
        // For C3 A9 the mask is 0x1F and leaves 3, and the second byte makes it 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 0x2) return false;
            point = point << 6 | (next & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, such as C0 AF for 0x2F, values past the last code point, and
        // surrogates.
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace tessivar
