#pragma once

#include "platform/cloud/model/Value.h"

namespace tessivar {

// Carries the changes that `mine` made to `base` over to `theirs`, a later state of the same stored record.
// A balance, a counter or a card's copies moves by the amount that mine moved it; any other value that mine
// changed takes mine's; whatever mine left alone takes theirs. Maps are carried key by key.
ValueMap Rebase(const ValueMap& base, const ValueMap& mine, const ValueMap& theirs);

// Whether no balance or count of copies in the record has gone below zero.
bool HoldsNothingNegative(const ValueMap& record);

} // namespace tessivar
