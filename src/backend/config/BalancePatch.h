#pragma once

#include "platform/cloud/model/Value.h"

namespace tessivar {

class ServiceLog;

// The operators' changes to cards and units. The document and the device's cache have the same keys.
struct BalancePatch {
    // The changed fields, by card identifier or unit type.
    using Overrides = std::map<int, ValueMap>;

    // Skips an override whose key is no number or whose value is no map.
    static BalancePatch FromFields(const ValueMap& fields);
    ValueMap ToFields() const;

    bool IsEmpty() const { return cardOverrides.empty() && unitOverrides.empty(); }

    // These change the content for the rest of the run and answer how many definitions they updated.
    // A value that cannot be used is skipped with a warning.
    int ApplyToCards(const ServiceLog& log) const;
    int ApplyToUnits(const ServiceLog& log) const;

    int version = 0;
    std::string patchNotes;
    Overrides cardOverrides;
    Overrides unitOverrides;
};

} // namespace tessivar
