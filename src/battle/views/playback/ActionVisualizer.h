#pragma once

#include <memory>
#include <optional>

#include "net/ports/IBattleVisualizer.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleVFXManager;
struct Playback;

// Turns each resolved action into what the players see and hear. It reads only the action and the views,
// so both peers show a battle alike. Sides are the battle's and indexes are data indexes.
class ActionVisualizer : public tessivar::SceneComponent,
                         public IBattleVisualizer,
                         public Singleton<ActionVisualizer> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ActionVisualizer(QQuickItem* parent = nullptr);
    ~ActionVisualizer() override;

    SCENE_REF(Link<BattleVFXManager>, vfx);

    Event<int /*side*/, int /*index*/, int /*unitType*/> OnUnitSpawned;
    Event<int /*side*/, int /*index*/, int /*unitType*/> OnUnitDied;
    // With the attacker's cell, which is negative when an effect hit a base.
    Event<int /*side*/, int /*index*/> OnAttackCompleted;
    Event<> OnVisualizationComplete;

    void Visualize(const GameAction& action) override;
    bool IsPlaying() const override { return isPlaying; }
    void ClearSpellCache() override;
    void SetLocalSide(int side) override;
    void SetGameManager(BattleNetGameManager* manager) override;
    // Abandons the visualization that was started last.
    void Stop();
    // None for a base, and before the boards are bound.
    std::optional<Vec3> GetCellPosition(int side, int index) const;

private:
    void Awake() override;
    Routine VisualizeCoroutine(GameAction action);

    std::unique_ptr<Playback> playback;
    RoutineHandle currentVisualization;
    Subscription cardPlayed;
    bool isPlaying = false;
};

} // namespace tessivar
