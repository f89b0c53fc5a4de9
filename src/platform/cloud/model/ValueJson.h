#pragma once

#include "platform/cloud/model/Value.h"

namespace tessivar {

// A value as JSON text, on one line unless an indent is given. A timestamp is written as
// `{"$timestamp": "2030-01-31T12:00:00Z"}`, and the service's time as `{"$timestamp": "now"}`.
std::string ToJson(const Value& value, int indent = -1);

// The reverse of `ToJson`: `2` is an integer and `2.0` a double. Throws `CloudError` on malformed text.
Value ValueFromJson(std::string_view text);

} // namespace tessivar
