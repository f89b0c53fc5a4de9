#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/Enum.h"

namespace tessivar {

// One argument of `Format`: a number, a boolean (True, False), a text, an enumerator (its name), or
// anything that has a `ToString`, as a member or beside it.
struct FormatArg {
    template <class T>
    FormatArg(const T& source) {
        if constexpr (requires { source.ToString(); })
            value = std::string(source.ToString());
        else if constexpr (std::same_as<T, bool>)
            value = std::string(source ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            value = std::string(1, source);
        else if constexpr (std::integral<T>)
            value = static_cast<long long>(source);
        else if constexpr (std::floating_point<T>)
            value = source;
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            value = std::string(std::string_view(source));
        else if constexpr (requires { ToString(source); })
            value = std::string(ToString(source));
        else
            value = EnumName(source);
    }

    std::variant<long long, float, double, std::string> value;
};

// Fills in `{index}`, `{index:format}` and `{index,width}`; `{{` and `}}` are braces. Number formats are
// F2, N0 (with thousands separators), D2, X2 and pictures such as 0.## and 00. A malformed pattern or a
// missing argument gives no answer.
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArg> args);

// As `TryFormat`, but a pattern that cannot be filled in comes back as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormat(pattern, list).value_or(std::string(pattern));
}

} // namespace tessivar
