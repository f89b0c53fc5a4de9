/*
 * Compares the match state of successive ticks and shuts the session down when it has stayed the
 * same beyond LimitSeconds, or when a surrender has waited too long. Tick makes both checks and
 * has to run regularly; NoteSurrenderAsked only stores the time that the second check reads.
 */
#include "net/flow/StallWatch.h"

#include <cstring>

#include "net/BattleMatch.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Clock.h"

namespace tessivar {

BattleState StallWatch::Progress(const BattleState& state) {
    BattleState progress = state;
    // A timer that is restarted or cleared is no progress, so the four are blanked before the
    // states are compared.
    progress.mulliganTimer = progress.turnTimer = progress.resolveTimer = progress.returnLobbyTimer = {};
    return progress;
}

double StallWatch::LimitSeconds() const {
    const auto& settings = match.settings;
    const GamePhase phase = match.state.currentPhase;
    const double phaseSeconds = phase == GamePhase::Playing    ? match.turns.TurnDurationSeconds()
                                : phase == GamePhase::Mulligan ? settings.mulliganTimeLimit
                                                               : settings.setupDuration;
    // A turn of 60 seconds may stand still for 90; a negative setting counts as 0 and leaves 30.
    return std::max(0.0, phaseSeconds) + ResolutionAllowanceSeconds;
}

void StallWatch::NoteSurrenderAsked() {
    // Repeated requests keep the first time, so asking again does not extend the wait.
    if (!surrenderAskedAt) surrenderAskedAt = Time::RealNow();
}

void StallWatch::Tick() {
    auto* runner = match.network.Runner();
    if (!runner || runner->IsSinglePlayer() || match.network.HasStateAuthority() || match.state.matchEnded) {
        last.reset();
        surrenderAskedAt.reset();
        return;
    }
    if (surrenderAskedAt && Time::RealNow() - *surrenderAskedAt > SurrenderAnswerSeconds) {
        match.log.Warning("[GM] The surrender was not answered: leaving the session");
        surrenderAskedAt.reset();
        return runner->Shutdown(ShutdownReason::ConnectionTimeout);
    }
    const BattleState now = Progress(match.state);
    if (!last || std::memcmp(&*last, &now, sizeof now) != 0) {
        last = now;
        since = Time::RealNow();
        return;
    }
    if (Time::RealNow() - since <= LimitSeconds()) return;
    match.log.Warning("[GM] Nothing has moved for {0:F0} s in {1}: leaving the session",
                      Time::RealNow() - since, match.state.currentPhase.Get());
    last.reset();
    runner->Shutdown(ShutdownReason::ConnectionTimeout);
}

} // namespace tessivar
