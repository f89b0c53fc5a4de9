#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessivar {

// A moment in UTC. The default value is the start of 1970.
using Timestamp = std::chrono::system_clock::time_point;

// Written in place of a timestamp; the service stores its own time there.
struct ServerTimestamp {
    bool operator==(const ServerTimestamp&) const = default;
};

// How deeply arrays and maps may nest in anything that is sent or stored.
inline constexpr int MaxValueDepth = 32;

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// What a document's field, or a function's argument or result, can hold. Integers, doubles and
// timestamps stay distinct wherever a value is sent or stored.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, Timestamp,
                                 ServerTimestamp, ValueArray, ValueMap>;

    Value() = default;
    template <std::same_as<bool> T>
    Value(T flag) : data(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T number) : data(static_cast<std::int64_t>(number)) {}
    Value(double number) : data(number) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}
    template <class Duration>
    Value(std::chrono::sys_time<Duration> time) : data(Timestamp(time)) {}
    Value(ServerTimestamp marker) : data(marker) {}
    Value(ValueArray items) : data(std::move(items)) {}
    Value(ValueMap fields) : data(std::move(fields)) {}

    bool IsNull() const { return data.index() == 0; }

    // The content if it is exactly a `T` (one of `Variant`'s types), otherwise null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&data);
    }

    // The content if it is exactly a `T`, otherwise `fallback`.
    template <class T>
    T Or(T fallback) const {
        const T* content = As<T>();
        return content ? *content : fallback;
    }

    // An integer or a double, as a double.
    std::optional<double> AsNumber() const;

    // A map's entry. A null value when there is no such entry or this is no map, so lookups chain.
    const Value& operator[](std::string_view key) const;

    const Variant& Data() const { return data; }
    Variant& Data() { return data; }

    bool operator==(const Value& other) const;

private:
    Variant data;
};

// The entry under `key`, or a null value.
const Value& FieldOf(const ValueMap& fields, std::string_view key);

} // namespace tessivar
