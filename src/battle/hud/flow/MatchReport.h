#pragma once

#include "backend/progress/StageResult.h"
#include "platform/runtime/Routine.h"

#include <optional>

namespace tessivar {

// What the player's records need to know of a finished match.
struct MatchOutcome {
    bool won = false;
    bool isSinglePlayer = false;
    int turnCount = 0;
    int damageTaken = 0;
};

// Writes a match into the player's records, as the kind of match that `MatchContext` describes. The services
// change the records at once and save afterwards, so a slow save is not waited for beyond `PatienceSeconds`.
class MatchReport {
public:
    static constexpr double PatienceSeconds = 3;

    Routine RecordCo(MatchOutcome outcome);

    int ratingChange = 0;
    int gold = 0;
    // Only of a campaign stage that was won.
    std::optional<StageResult> stageClear;

private:
    Routine RecordTutorialCo();
    Routine RecordStageClearCo(MatchOutcome outcome);
    Routine RecordMatchCo(MatchOutcome outcome);
};

// "Ch.2 - 3" for "ch2_s3". Any other identifier stands for itself.
std::string FormatStageDisplayName(std::string_view stageId);

} // namespace tessivar
