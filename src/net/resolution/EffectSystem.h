#pragma once

#include <memory>

#include "content/effects/EffectTypes.h"

namespace tessivar {

class BattleMatch;
class EffectQueueSystem;
struct EffectRequest;
struct EffectResult;

// Hosts the stand-alone effect system on the authority. A live battle resolves through the action queue and
// never feeds this one; what a tool enqueues here changes the state directly, without triggers or a stream.
class EffectSystem {
public:
    explicit EffectSystem(BattleMatch& match);
    ~EffectSystem();

    void InitEffectSystem();
    void CleanupEffectSystem();

    // Null on the other peer.
    EffectQueueSystem* EffectQueue() const;
    void HandleTriggerExecuted(EffectTrigger trigger, int side, int cellIndex, const EffectResult& result);
    void DebugLogEffectQueue() const;

private:
    struct Hosted;

    void HandleEffectCompleted(const EffectRequest& request, const EffectResult& result);
    void ProcessDeathsFromResult(const EffectResult& result);

    BattleMatch& match;
    std::unique_ptr<Hosted> hosted;
};

} // namespace tessivar
