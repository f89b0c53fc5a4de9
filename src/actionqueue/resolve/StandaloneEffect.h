#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// An Effect action that is not a pile search: one effect on its own, without pattern or condition. It
// knows fewer effect types than a card does.
void ExecuteEffect(ActionStep& step);

} // namespace tessivar
