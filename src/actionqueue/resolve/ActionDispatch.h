#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

enum class ActionRules {
    Executor,
    // Recorded and shown only.
    ShownOnly,
    // Has no business in the queue; it is recorded and shown with a warning.
    Unhandled,
};

ActionRules RulesOf(GameActionType type);
void WarnUnhandled(GameActionType type, const SwitchedLog& log);

// Runs the executor of the step's action. Executors never wait: pacing is the queue's business.
void ExecuteAction(ActionStep& step);

} // namespace tessivar
