#include "platform/cloud/model/ValueJson.h"

#include "platform/cloud/model/CloudError.h"

#include <cstdio>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace tessivar {
namespace {

using nlohmann::json;
namespace chrono = std::chrono;

constexpr const char* TimestampKey = "$timestamp";
constexpr const char* ServerTimeText = "now";

[[noreturn]] void Refuse(const std::string& reason) {
    throw CloudError(CloudErrorCode::InvalidArgument, reason);
}

std::string FormatTimestamp(Timestamp time) {
    const auto seconds = chrono::floor<chrono::seconds>(time);
    const auto day = chrono::floor<chrono::days>(seconds);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(seconds - day);
    const auto nanoseconds =
        (chrono::nanoseconds(time.time_since_epoch()).count() % std::nano::den + std::nano::den) %
        std::nano::den;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       nanoseconds == 0 ? "" : fmt::format(".{:09}", nanoseconds));
}

// Reads "Z" or a fraction such as ".25Z".
std::optional<chrono::nanoseconds> ParseEndOfTimestamp(const std::string& text) {
    if (text == "Z") return chrono::nanoseconds(0);
    if (text.size() < 3 || text.size() > 11 || text.front() != '.' || text.back() != 'Z') return std::nullopt;
    std::string digits = text.substr(1, text.size() - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    digits.resize(9, '0');
    return chrono::nanoseconds(std::stoll(digits));
}

Timestamp ParseTimestamp(const std::string& text) {
    constexpr unsigned FirstYear = 1678, LastYear = 2261;
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    const int read = std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &year, &month, &day, &hour,
                                 &minute, &second, &length);
    const chrono::year_month_day date{chrono::year(static_cast<int>(year)), chrono::month(month),
                                      chrono::day(day)};
    const auto fraction = ParseEndOfTimestamp(text.substr(static_cast<std::size_t>(length)));
    if (read != 6 || !fraction || !date.ok() || year < FirstYear || year > LastYear || hour > 23 ||
        minute > 59 || second > 59)
        Refuse(fmt::format("'{}' is not a time like 2030-01-31T12:00:00Z in the years {} to {}", text,
                           FirstYear, LastYear));
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second) +
           chrono::duration_cast<Timestamp::duration>(*fraction);
}

struct JsonWriter {
    json operator()(const Value& value) const { return std::visit(*this, value.Data()); }
    json operator()(std::monostate) const { return nullptr; }
    json operator()(bool flag) const { return flag; }
    json operator()(std::int64_t number) const { return number; }
    json operator()(double number) const { return number; }
    json operator()(const std::string& text) const { return text; }
    json operator()(Timestamp time) const { return {{TimestampKey, FormatTimestamp(time)}}; }
    json operator()(ServerTimestamp) const { return {{TimestampKey, ServerTimeText}}; }

    json operator()(const ValueArray& items) const {
        json array = json::array();
        for (const auto& item : items)
            array.push_back((*this)(item));
        return array;
    }

    json operator()(const ValueMap& fields) const {
        json object = json::object();
        for (const auto& [key, field] : fields)
            object[key] = (*this)(field);
        return object;
    }
};

Value Read(const json& node, int depth);

Value ReadObject(const json& node, int depth) {
    if (node.size() == 1 && node.contains(TimestampKey)) {
        const auto text = node[TimestampKey].get<std::string>();
        return text == ServerTimeText ? Value(ServerTimestamp{}) : Value(ParseTimestamp(text));
    }
    ValueMap fields;
    for (const auto& entry : node.items())
        fields.emplace(entry.key(), Read(entry.value(), depth + 1));
    return fields;
}

Value Read(const json& node, int depth) {
    if (depth > MaxValueDepth) Refuse("The value is nested too deeply");
    if (node.is_object()) return ReadObject(node, depth);
    if (node.is_array()) {
        ValueArray items;
        for (const auto& item : node)
            items.push_back(Read(item, depth + 1));
        return items;
    }
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        Refuse(node.dump() + " is too large for an integer");
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number_float()) return node.get<double>();
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) return node.get<std::string>();
    return {};
}

} // namespace

std::string ToJson(const Value& value, int indent) {
    return JsonWriter()(value).dump(indent, ' ', false, json::error_handler_t::replace);
}

Value ValueFromJson(std::string_view text) {
    try {
        return Read(json::parse(text), 0);
    } catch (const json::exception& error) {
        Refuse(std::string("Unusable JSON: ") + error.what());
    }
}

} // namespace tessivar
