#pragma once

#include "actionqueue/resolve/ActionStep.h"

namespace tessivar {

// Changes to one unit or one side's energy that cause nothing further. Those aimed at a base or at an
// empty cell do nothing.
void ExecuteApplyBuff(ActionStep& step);
void ExecuteSilence(ActionStep& step);
void ExecuteBounce(ActionStep& step);
void ExecuteTransform(ActionStep& step);
void ExecuteGrantKeyword(ActionStep& step);
void ExecuteGainEnergy(ActionStep& step);
void ExecuteSpendEnergy(ActionStep& step);

} // namespace tessivar
