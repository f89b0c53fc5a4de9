/*
 * Implements lookups that answer a reference to one shared null instead of failing, so chains
 * through missing entries end in null.
 */
#include "platform/cloud/model/Value.h"

namespace tessivar {
namespace {

const Value& NullValue() {
    static const Value null;
    return null;
}

} // namespace

// Integers beyond 2^53 may be rounded here.
std::optional<double> Value::AsNumber() const {
    if (const auto* integer = As<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* real = As<double>()) return *real;
    return std::nullopt;
}

const Value& Value::operator[](std::string_view key) const {
    const auto* fields = As<ValueMap>();
    return fields ? FieldOf(*fields, key) : NullValue();
}

// Types must match too: integer 1 does not equal double 1.0.
bool Value::operator==(const Value& other) const {
    return data == other.data;
}

const Value& FieldOf(const ValueMap& fields, std::string_view key) {
    const auto found = fields.find(key);
    return found == fields.end() ? NullValue() : found->second;
}

} // namespace tessivar
