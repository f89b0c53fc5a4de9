#pragma once

#include "backend/records/Amount.h"
#include "platform/cloud/model/Value.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Enum.h"

#include <stdexcept>

// Turns records into documents and back, from one list of keys for each record:
//
//     template <>
//     struct RecordKeys<DeckData> {
//         static void Visit(auto& deck, auto field) { field("name", deck.name); }
//     };
namespace tessivar {

template <class Record>
struct RecordKeys;

// A whole number from an integer, a double (halves go to the even neighbour) or a number's text; nothing for
// any other value, or one beyond 32 bits.
std::optional<int> ToInt32(const Value& value);

template <class Record>
ValueMap WriteFields(const Record& record);

// Sets the members whose keys are present and not null, and ignores unknown keys. Throws when a value is
// of the wrong kind, so that a damaged document is never taken for an empty one and then overwritten.
template <class Record>
Record ReadRecord(const ValueMap& fields);

namespace mapping {

template <class T>
concept Record = requires {
    sizeof(RecordKeys<T>);
};
template <class T>
concept Dictionary = requires {
    typename T::value_type::second_type;
};
template <class T>
concept List = !Dictionary<T> && std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Value Encode(const T& member) {
    if constexpr (Record<T>) {
        return WriteFields(member);
    } else if constexpr (Dictionary<T>) {
        ValueMap entries;
        for (const auto& [key, entry] : member)
            entries.emplace(key, Encode(entry));
        return entries;
    } else if constexpr (List<T>) {
        ValueArray items;
        for (const auto& item : member)
            items.push_back(Encode(item));
        return items;
    } else {
        return Value(member);
    }
}

[[noreturn]] void ThrowUnreadable(std::string_view key);

template <class Holder>
auto Required(Holder content, std::string_view key) {
    if (!content) ThrowUnreadable(key);
    return *content;
}

template <class T>
T Decode(const Value& value, std::string_view key) {
    T member{};
    if constexpr (Record<T>) {
        member = ReadRecord<T>(Required(value.As<ValueMap>(), key));
    } else if constexpr (Dictionary<T>) {
        for (const auto& [name, entry] : Required(value.As<ValueMap>(), key))
            member.insert(member.end(), {name, Decode<typename T::value_type::second_type>(entry, key)});
    } else if constexpr (List<T>) {
        for (const auto& item : Required(value.As<ValueArray>(), key))
            member.push_back(Decode<typename T::value_type>(item, key));
    } else if constexpr (std::same_as<T, int>) {
        const auto* whole = value.As<std::int64_t>();
        member = whole ? ClampToInt(*whole) : Required(ToInt32(value), key);
    } else if constexpr (std::same_as<T, UtcTime>) {
        member = std::chrono::floor<UtcTime::duration>(Required(value.As<Timestamp>(), key));
    } else if constexpr (std::is_enum_v<T>) {
        member = Required(ParseEnum<T>(Required(value.As<std::string>(), key)), key);
    } else {
        member = Required(value.As<T>(), key);
    }
    return member;
}

} // namespace mapping

template <class Record>
ValueMap WriteFields(const Record& record) {
    ValueMap fields;
    RecordKeys<Record>::Visit(
        record, [&](const char* key, const auto& member) { fields.emplace(key, mapping::Encode(member)); });
    return fields;
}

template <class Record>
Record ReadRecord(const ValueMap& fields) {
    Record record;
    RecordKeys<Record>::Visit(record, [&]<class T>(const char* key, T& member) {
        if (const Value& value = FieldOf(fields, key); !value.IsNull())
            member = mapping::Decode<T>(value, key);
    });
    return record;
}

} // namespace tessivar
