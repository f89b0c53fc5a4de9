#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessivar {

// The names of an enumeration's values, read from the compiler's spelling of them.
class EnumNames {
public:
    struct Entry {
        int value;
        std::string_view name;
    };

    // The enumerators of `E` among the `Count` values from `First` on. `E` needs a fixed underlying type.
    template <class E, int First = 0, int Count = 256>
    static const EnumNames& Of() {
        static const EnumNames names(Spell<E, First>(std::make_integer_sequence<int, Count>{}), First);
        return names;
    }

    // Empty for a value that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;
    std::span<const Entry> Entries() const { return entries; }

private:
    EnumNames(std::string_view spelling, int first);

    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class E, int First, int... Offsets>
    static const char* Spell(std::integer_sequence<int, Offsets...>) {
        return Signature<static_cast<E>(First + Offsets)...>();
    }

    std::vector<Entry> entries;
};

// The enumerator's name, or its number when it has none. Covers the values 0 to 255; an enumeration
// with others declares a `ToString` beside itself, which `Format` prefers.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    const auto name = EnumNames::Of<E>().NameOf(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumNames::Of<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every named value, ascending.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumNames::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace tessivar
