/*
 * Renders a win as one log line; a first clear is also a new best, so `IsNewClear` is tested
 * first.
 */
#include "backend/progress/StageResult.h"

#include "platform/runtime/Format.h"

namespace tessivar {

std::string StageResult::ToString() const {
    const char* kind = IsNewClear() ? "NEW" : IsNewBest() ? "BEST" : "RETRY";
    return Format("[StageResult] ★{0} ({1}) turns={2} unlock={3} next={4}", stars, kind, turnCount, unlocked,
                  nextStageId.empty() ? "END" : nextStageId);
}

} // namespace tessivar
