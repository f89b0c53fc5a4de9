#include "battle/views/playback/ActionVisualizer.h"

#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/playback/CombatVisuals.h"
#include "battle/views/playback/EffectVisuals.h"
#include "content/audio/AudioManager.h"
#include "net/BattleNetGameManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

template <auto Visualize>
Routine OnLivingTarget(Playback& playback, const GameAction& action) {
    if (UnitView* unit = playback.GetLivingUnit(action.targetSide, action.targetIndex))
        co_await Visualize(playback, action, *unit);
}

Routine VisualizeCellClear(Playback& playback, const GameAction&) {
    playback.spell = {};
    co_return;
}

// The unit appears with the SpawnVisual that follows.
Routine VisualizeSummon(Playback&, const GameAction& action) {
    Log::Info("[ActionVisualizer] SummonUnit: ({0},{1}) type={2}", action.sourceSide, action.sourceIndex,
              action.unitType);
    co_return;
}

// The hands show the cards.
Routine VisualizeDrawCard(Playback&, const GameAction& action) {
    AudioManager::Play(SFXType::CardDraw);
    Log::Info("[ActionVisualizer] DrawCard: side={0}, count={1}", action.sourceSide, action.value);
    co_return;
}

Routine VisualizeCardEffect(Playback& playback, const GameAction& action) {
    playback.spell.hasPatternFXPlayed = false;
    playback.CacheSpell(action.cardId);
    Log::Info("[ActionVisualizer] ★ Cached spell info: card={0}, element={1}", action.cardId,
              playback.spell.element);
    co_await NextFrame();
}

Routine PassOneFrame(Playback&, const GameAction&) {
    co_await NextFrame();
}

auto RoutineFor(GameActionType type) -> Routine (*)(Playback&, const GameAction&) {
    using enum GameActionType;
    switch (type) {
    case Attack: return VisualizeAttack;
    case AttackBase: return VisualizeAttackBase;
    case TakeDamage: return VisualizeTakeDamage;
    case TakeHeal: return VisualizeTakeHeal;
    case Death: return VisualizeDeath;
    case CellClear: return VisualizeCellClear;
    case SummonUnit: return VisualizeSummon;
    case DrawCard: return VisualizeDrawCard;
    case CardEffect: return VisualizeCardEffect;
    case Effect: return VisualizeEffect;
    case SpawnVisual: return VisualizeSpawnVisual;
    case PatternFX: return VisualizePatternFX;
    case AreaFX: return VisualizeAreaFX;
    case ApplyBuff: return OnLivingTarget<VisualizeApplyBuff>;
    case Silence: return OnLivingTarget<VisualizeSilence>;
    case Bounce: return OnLivingTarget<VisualizeBounce>;
    case Transform: return OnLivingTarget<VisualizeTransform>;
    case GrantKeyword: return OnLivingTarget<VisualizeGrantKeyword>;
    default: return PassOneFrame;
    }
}

} // namespace

ActionVisualizer::ActionVisualizer(QQuickItem* parent) : SceneComponent(parent) {}

ActionVisualizer::~ActionVisualizer() = default;

void ActionVisualizer::Awake() {
    if (!ClaimInstance(this)) return;
    if (vfx) {
        playback = std::make_unique<Playback>(Playback{.visualizer = *this, .vfx = *vfx});
    } else {
        Log::Error("[ActionVisualizer] The scene gives it no effects manager");
        Destroy();
    }
}

void ActionVisualizer::Visualize(const GameAction& action) {
    Log::Info("[ActionVisualizer] ★ Visualize: {0}", action.type);
    currentVisualization = StartRoutine(VisualizeCoroutine(action));
}

Routine ActionVisualizer::VisualizeCoroutine(GameAction action) {
    isPlaying = true;
    co_await RoutineFor(action.type)(*playback, action);
    isPlaying = false;
    OnVisualizationComplete();
}

void ActionVisualizer::Stop() {
    currentVisualization.Stop();
    isPlaying = false;
}

std::optional<Vec3> ActionVisualizer::GetCellPosition(int side, int index) const {
    const auto* cell = playback->vfx.GetTargetCell(side, index);
    return cell ? std::optional(cell->WorldPosition()) : std::nullopt;
}

void ActionVisualizer::ClearSpellCache() {
    playback->spell = {};
    playback->lastAttacker = nullptr;
    playback->deathsShown = {};
}

void ActionVisualizer::SetLocalSide(int side) {
    playback->localSide = side;
    Log::Info("[ActionVisualizer] LocalSide set: {0}", side);
}

void ActionVisualizer::SetGameManager(BattleNetGameManager* manager) {
    cardPlayed.Cancel();
    if (!manager) return;
    playback->localSide = manager->GetLocalSide();
    cardPlayed = manager->CardPlayedFx.Subscribe(*this, [this](int, int, CardId card) {
        if (ToInt(card) == 0) return;
        playback->CacheSpell(ToInt(card));
        Log::Info("[ActionVisualizer] ★ OnCardPlayedFx: Cached spell info - card={0}, element={1}",
                  ToInt(card), playback->spell.element);
    });
    Log::Info("[ActionVisualizer] LocalSide from GM: {0}, CardPlayedFx subscribed", playback->localSide);
}

} // namespace tessivar
