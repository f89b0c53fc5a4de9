#pragma once

#include "actionqueue/BattleViews.h"
#include "actionqueue/ViewRef.h"
#include "actionqueue/stream/ActionStream.h"
#include "actionqueue/stream/IClientGameState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

#include <deque>

namespace tessivar {

// Replays the authority's streams on the other peer: each record is applied to the mirror and animated
// before the next. Streams that arrive during a playback join it.
class ActionStreamPlayer : public Component {
public:
    float maxVisualizationWait = 5.f;

    // These two frame a run of streams, not each stream.
    Event<> OnStreamStarted;
    Event<> OnStreamCompleted;
    Event<const GameAction&> OnActionStarted;
    Event<const GameAction&> OnActionCompleted;

    // A null visualizer keeps the present one. Speed mode shortens the pause between records.
    void Initialize(IClientGameState* mirror, IActionVisualizer* newVisualizer, bool isSpeedMode);

    void EnqueueStream(const ActionStream& stream);
    // Bytes that do not form a valid stream add nothing.
    void EnqueueFromBytes(std::span<const std::uint8_t> data);
    void EnqueueAction(const SerializedAction& record);

    void Pause();
    void Resume();
    // Drops what is waiting; a running playback finishes its animation and completes.
    void Clear();

    // While a session is open, playback waits for further records instead of completing.
    void BeginSession();
    void EndSession();

    void SetLogging(bool enabled) { log = enabled; }
    void SetMinDelay(float delay);

    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }
    int PendingCount() const { return static_cast<int>(pendingQueue.size()); }

private:
    void EnsurePlaying();
    Routine PlayStreamCoroutine();
    Routine ProcessAction(SerializedAction record);
    void ApplyState(const GameAction& action);

    float minActionDelay = 0.05f;
    bool log = true;
    SwitchedLog lines{log, "[StreamPlayer] "};
    ViewRef<IClientGameState> clientState;
    ViewRef<IActionVisualizer> visualizer;
    std::deque<SerializedAction> pendingQueue;
    bool isPlaying = false;
    bool isPaused = false;
    bool sessionActive = false;
};

} // namespace tessivar
