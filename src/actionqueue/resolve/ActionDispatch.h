#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// Runs the executor of the step's action. Executors never wait: pacing is the queue's business.
void ExecuteAction(ActionStep& step);

} // namespace tessivar
