#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "actionqueue/ViewRef.h"
#include "content/cards/CardId.h"
#include "content/cards/CardTraits.h"
#include "net/ports/IBattleVisualizer.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BattleVFXManager;
class BoardWorldView;
class IActionQueueContext;
class UnitView;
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
    // Seconds. An attack or a hit waits at most 0.3 s longer than its animation; a death 0.5 s longer,
    // and one after a lethal hit 1 s longer.
    SCENE_SETTING(float, attackAnimDuration) = 0.4f;
    SCENE_SETTING(float, hitAnimDuration) = 0.25f;
    SCENE_SETTING(float, deathAnimDuration) = 0.5f;
    SCENE_SETTING(float, summonAnimDuration) = 0.3f;
    SCENE_SETTING(float, preSummonFxDuration) = 0.35f;
    SCENE_SETTING(float, spellAnimDuration) = 0.4f;
    SCENE_SETTING(float, buffAnimDuration) = 0.2f;
    SCENE_SETTING(float, popupDuration) = 0.3f;
    SCENE_SETTING(float, areaSpellDelay) = 0.3f;
    SCENE_SETTING(bool, log) = true;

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
    // Caches the element of an announced card, whose effects are shown in its colour.
    void OnCardPlayedFx(int casterSide, int handIndex, CardId card);

    // Takes the speed mode's shorter waits. The battle introduces itself through SetGameManager instead,
    // and its waits keep their full length.
    void Initialize(IActionQueueContext* context);
    void SetBoardViews(BoardWorldView* local, BoardWorldView* enemy);
    // Abandons the visualization that was started last.
    void Stop();
    // The local board for the local side, the enemy's for any other number.
    BoardWorldView* GetBoardView(int side) const;
    // None for a base, and for a cell that is not on the board.
    UnitView* GetUnitView(int side, int index) const;
    std::optional<Vec3> GetCellPosition(int side, int index) const;
    // A wait of `base` seconds at the current speed.
    float D(float base) const { return base * speedMul; }

    void PlaySpellDamageFX(const UnitView* target, Element element) const;
    void PlaySpellFX(const UnitView* unit) const;
    void PlayHealFX(const UnitView& unit) const;
    void PlayDeathFX(const UnitView& unit) const;
    void PlayBuffFX(const UnitView& unit) const;
    void PlayDebuffFX(const UnitView& unit) const;
    void SpawnDamagePopup(Vec3 pos, int damage) const;
    void SpawnHealPopup(Vec3 pos, int amount) const;
    void SpawnCustomPopup(Vec3 pos, std::string_view text, Color color) const;
    // The clip of a blow: the source unit's tribe and element, or the spell's for damage without a unit.
    void PlayImpactFX(const GameAction& action, const UnitView* target) const;
    // The element whose colours an effect without a unit behind it takes.
    Element GetEffectElementFromAction(const GameAction& action) const;

    const SwitchedLog lines{log};

private:
    void Awake() override;
    void Start() override { StartRoutine(DelayedAutoInit()); }
    Routine DelayedAutoInit();
    void AutoFindBoardViews();
    void SubscribeCardPlayed();
    Routine VisualizeCoroutine(GameAction action);

    std::unique_ptr<Playback> playback;
    RoutineHandle currentVisualization;
    ViewRef<BattleNetGameManager> gameManager;
    ViewRef<BoardWorldView> boardView0, boardView1;
    IActionQueueContext* context = nullptr;
    Subscription cardPlayed;
    float speedMul = 1;
    bool isPlaying = false;
};

} // namespace tessivar
