#pragma once

#include "actionqueue/BattleViews.h"

namespace tessivar {

class BattleNetGameManager;

// The component of the battle scene that animates actions. The manager finds it when it spawns and
// introduces itself.
class IBattleVisualizer : public IActionVisualizer {
public:
    virtual void SetGameManager(BattleNetGameManager* manager) = 0;

protected:
    ~IBattleVisualizer() = default;
};

} // namespace tessivar
