#pragma once

namespace tessivar {

class BattleMatch;

// Handles the messages that change nothing: each one raises the event of the same meaning, or only logs.
void RouteEffectMessages(BattleMatch& match);

} // namespace tessivar
