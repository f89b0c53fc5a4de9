/*
 * Fills the numbered placeholders of a pattern with rendered arguments. `TryFormat` walks the
 * pattern and hands the text between braces to `RenderItem`, which picks the argument, has
 * `Render` turn it into text and then pads it. A number with a format goes on to `Number`, which
 * reads the format as a picture or as a letter with a digit count. A stage that cannot use its
 * input returns no value, and that ends the whole call.
 */
#include "platform/runtime/Format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

constexpr int MaxDigits = 20;
constexpr int MaxWidth = 1000;

// Halves round away from zero, and a value that rounds to zero loses its sign.
std::string Fixed(long double value, int decimals) {
    const long double scale = std::pow(10.0L, decimals);
    // The rounding is done first because fmt sends exact ties to the even digit: 2.5 without
    // decimals would print as 2 and not 3. Adding positive zero turns -0 into 0.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0L, decimals);
}

std::size_t WholeEnd(std::string_view number) {
    return std::min(number.find('.'), number.size());
}

std::string Grouped(std::string number) {
    const std::size_t sign = number.starts_with('-');
    // Works from the right, so an insertion never shifts a position still to come: 1234567.89 gets
    // commas at 4 and then at 1, giving 1,234,567.89. Counting the sign keeps -123 from becoming
    // -,123.
    for (auto end = WholeEnd(number); end > sign + 3; end -= 3)
        number.insert(end - 3, ",");
    return number;
}

std::string ZeroPadded(std::string number, std::size_t wholeDigits) {
    const std::size_t sign = number.starts_with('-');
    const auto present = WholeEnd(number) - sign;
    // The zeros go in after the sign, so -5 with two digits becomes -05.
    return present < wholeDigits ? number.insert(sign, wholeDigits - present, '0') : number;
}

// In a picture, 0 is a digit that is always written and # one that is written when it matters.
std::string Pictured(long double value, std::string_view picture) {
    const auto whole = picture.substr(0, WholeEnd(picture));
    const auto fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    auto number = Fixed(value, static_cast<int>(fraction.size()));
    // Drops at most one zero for each # in the fraction: 3 in the picture 0.0# goes from 3.00 to
    // 3.0, while 0.## leaves "3.", whose bare point is removed next.
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && number.ends_with('0'); --spare)
        number.pop_back();
    if (number.ends_with('.')) number.pop_back();
    return ZeroPadded(number, static_cast<std::size_t>(std::ranges::count(whole, '0')));
}

// `format` must not be empty, as its first character is read; `Render` deals with the empty one.
std::optional<std::string> Number(long double value, std::string_view format) {
    if (format.find_first_not_of("0#.") == format.npos) return Pictured(value, format);
    const bool hasDecimals = format[0] == 'F' || format[0] == 'N';
    // Without a count, F and N take two decimals, and D and X pad to no minimum.
    const auto digits = format.size() > 1 ? ParseInt(format.substr(1)) : (hasDecimals ? 2 : 0);
    if (!digits || *digits < 0 || *digits > MaxDigits) return std::nullopt;
    switch (format[0]) {
    case 'F': return Fixed(value, *digits);
    case 'N': return Grouped(Fixed(value, *digits));
    case 'D': return ZeroPadded(Fixed(value, 0), static_cast<std::size_t>(*digits));
    case 'X': return fmt::format("{:0{}X}", std::llround(value), *digits);
    default: return std::nullopt;
    }
}

std::optional<std::string> Render(const FormatArg& arg, std::string_view format) {
    return std::visit(
        [&]<class T>(const T& value) -> std::optional<std::string> {
            if constexpr (std::same_as<T, std::string>)
                return value;
            else
                return format.empty() ? fmt::format("{}", value) : Number(value, format);
        },
        arg.value);
}

// `item` is what stands between the braces.
std::optional<std::string> RenderItem(std::string_view item, std::span<const FormatArg> args) {
    // The colon is found first, so a comma inside the format is not taken for the width: "0,8:F2"
    // is argument 0, width 8, format F2.
    const auto colon = item.find(':');
    const auto head = item.substr(0, colon);
    const auto comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    if (!width || *width < -MaxWidth || *width > MaxWidth) return std::nullopt;

    auto text =
        Render(args[static_cast<std::size_t>(*index)], colon == item.npos ? "" : item.substr(colon + 1));
    if (!text || *width == 0) return text;
    // A positive width aligns to the right, a negative one to the left; longer text is not cut.
    return *width > 0 ? fmt::format("{:>{}}", *text, *width) : fmt::format("{:<{}}", *text, -*width);
}

} // namespace

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (auto brace = pattern.find_first_of("{}"); brace != pattern.npos;
         brace = pattern.find_first_of("{}")) {
        result += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        // Doubled braces must be tested before items, or "{{" would be read as the start of one.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const auto close = pattern.find('}');
        // `close` is 0 for a closing brace on its own.
        if (close == 0 || close == pattern.npos) return std::nullopt;
        const auto item = RenderItem(pattern.substr(1, close - 1), args);
        if (!item) return std::nullopt;
        result += *item;
        pattern.remove_prefix(close + 1);
    }
    return result.append(pattern);
}

} // namespace tessivar
