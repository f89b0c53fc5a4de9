#pragma once

#include "platform/cloud/model/Path.h"
#include "platform/cloud/model/Value.h"

namespace tessivar {

// A document as it was read, or the certain knowledge that there is none.
struct DocumentSnapshot {
    DocumentPath path;
    ValueMap fields;
    std::int64_t revision = 0; // Different after every write; 0 for a missing document.

    bool Exists() const { return revision != 0; }
    const std::string& Id() const { return path.id; }
    bool Contains(std::string_view key) const { return fields.contains(key); }

    // The field, or a null value.
    const Value& operator[](std::string_view key) const { return FieldOf(fields, key); }
};

} // namespace tessivar
