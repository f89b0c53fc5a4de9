/*
 * Plays the visuals of a battle action and reports their end through OnVisualizationComplete.
 * Visualize starts a coroutine that picks a routine by the action's type and waits for it. The
 * routines share one Playback, made in Awake, which holds the local side, the current spell and
 * the deaths shown, so the other methods need Awake to have succeeded. Played cards reported by
 * the game manager also fill the spell cache. Units and positions are found by going from the side
 * to its board and from there to the cell.
 */
#include "battle/views/playback/ActionVisualizer.h"

#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/playback/CombatVisuals.h"
#include "battle/views/playback/EffectVisuals.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/SceneManager.h"

namespace tessivar {
namespace {

constexpr float SpeedModeMul = 0.35f, ManagerPollSeconds = 0.1f;

std::string NameOf(const BoardWorldView* board) {
    return board ? FromQt(board->objectName()) : "null";
}

// Adapts a visual that needs a unit to the signature that RoutineFor returns. If the target is no
// longer living, the routine ends without a visual, and the action still completes.
template <auto Visualize>
Routine OnLivingTarget(Playback& playback, const GameAction& action) {
    if (UnitView* unit = playback.GetLivingUnit(action.targetSide, action.targetIndex))
        co_await Visualize(playback, action, *unit);
}

Routine VisualizeCellClear(Playback& playback, const GameAction& action) {
    playback.Lines().Info("[ActionVisualizer] CellClear: ({0},{1})", action.sourceSide, action.sourceIndex);
    // Forgets the spell only. The deaths shown are kept until ClearSpellCache.
    playback.spell = {};
    co_return;
}

// The unit appears with the SpawnVisual that follows.
Routine VisualizeSummon(Playback& playback, const GameAction& action) {
    playback.Lines().Info("[ActionVisualizer] SummonUnit: ({0},{1}) type={2}", action.sourceSide,
                          action.sourceIndex, action.unitType);
    co_return;
}

// The hands show the cards.
Routine VisualizeDrawCard(Playback& playback, const GameAction& action) {
    AudioManager::Play(SFXType::CardDraw);
    playback.Lines().Info("[ActionVisualizer] DrawCard: side={0}, count={1}", action.sourceSide,
                          action.value);
    co_return;
}

// Serves the action types without a routine of their own, among them CardEffect, whose work is
// done by CacheCardEffect beforehand. The wait means that such an action does not complete in the
// frame it started.
Routine PassOneFrame(Playback&, const GameAction&) {
    co_await NextFrame();
}

// A card's effects take its colours until the cache is cleared.
void CacheCardEffect(Playback& playback, const GameAction& action) {
    // Reset even when the action names no card. The spell that was cached before then stays in
    // use.
    playback.spell.hasPatternFXPlayed = false;
    if (action.cardId > 0) playback.CacheSpell(action.cardId);
    playback.Lines().Info("[ActionVisualizer] ★ Cached spell info: card={0}, element={1}",
                          playback.spell.cardId, playback.spell.element);
}

// The routines share one signature, so VisualizeCoroutine can wait for any of them in the same
// way. A new action type without a case here passes a frame and shows nothing.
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

// Destroying the owned Playback needs its complete type, which is available in this file.
ActionVisualizer::~ActionVisualizer() = default;

void ActionVisualizer::Awake() {
    // Without the claim no Playback is made, and the methods that use it must not be called.
    if (!ClaimInstance(this)) return;
    if (vfx) {
        // The Playback refers back to this component, which owns it.
        playback = std::make_unique<Playback>(Playback{.visualizer = *this, .vfx = *vfx});
    } else {
        Log::Error("[ActionVisualizer] The scene gives it no effects manager");
        Destroy();
    }
}

// Waits in two stages: first until a manager exists, then until it is spawned on the network. The
// manager can vanish during the second wait, so it is tested again before anything subscribes to
// it.
Routine ActionVisualizer::DelayedAutoInit() {
    while (!gameManager) {
        gameManager = BattleNetGameManager::Find();
        if (!gameManager) co_await Seconds(D(ManagerPollSeconds));
    }
    while (gameManager && !gameManager->IsNetSpawned())
        co_await NextFrame();
    if (!gameManager) co_return;
    SubscribeCardPlayed();
    AutoFindBoardViews();
    lines.Info("[ActionVisualizer] DelayedAutoInit complete: board0={0}, board1={1}, localSide={2}, "
               "CardPlayedFx subscribed",
               NameOf(boardView0), NameOf(boardView1), playback->localSide);
}

// Fills only empty slots, so a board that was set by hand stays. When both are set it returns at
// once and leaves the local side as it is.
void ActionVisualizer::AutoFindBoardViews() {
    if (boardView0 && boardView1) return;
    for (BoardWorldView* board : FindComponents<BoardWorldView>()) {
        // Slot 0 is the local player's board and slot 1 the opponent's, whatever their network
        // sides are. GetBoardView translates between the two.
        ViewRef<BoardWorldView>& slot = board->Side() == BoardSide::Local ? boardView0 : boardView1;
        if (!slot) slot = board;
    }
    if (!gameManager) gameManager = BattleNetGameManager::Find();
    // The side is taken only from a spawned manager; until then localSide keeps its earlier value.
    if (gameManager && gameManager->IsNetSpawned()) playback->localSide = gameManager->GetLocalSide();
    lines.Info("[ActionVisualizer] AutoFind: board0={0}, board1={1}, localSide={2}", NameOf(boardView0),
               NameOf(boardView1), playback->localSide);
}

void ActionVisualizer::Initialize(IActionQueueContext* queueContext) {
    context = queueContext;
    // Read once here, so a change of the speed mode takes effect with the next Initialize.
    speedMul = MatchContext::IsSpeedMode() ? SpeedModeMul : 1;
    AutoFindBoardViews();
    lines.Info("[ActionVisualizer] Initialized (speedMul={0:F2})", speedMul);
}

void ActionVisualizer::SetBoardViews(BoardWorldView* local, BoardWorldView* enemy) {
    boardView0 = local;
    boardView1 = enemy;
    lines.Info("[ActionVisualizer] BoardViews set: {0}, {1}", NameOf(local), NameOf(enemy));
}

void ActionVisualizer::Visualize(const GameAction& action) {
    // Searching again for a missing board lets one that joined the scene late still be found.
    if (!boardView0 || !boardView1) AutoFindBoardViews();
    lines.Info("[ActionVisualizer] ★ Visualize: {0}", action.type);
    currentVisualization = StartRoutine(VisualizeCoroutine(action));
}

// Takes the action by value, so the copy lives as long as the coroutine. The routines hold
// references to it and may still run after Visualize has returned.
Routine ActionVisualizer::VisualizeCoroutine(GameAction action) {
    isPlaying = true;
    if (action.type == GameActionType::CardEffect) CacheCardEffect(*playback, action);
    co_await RoutineFor(action.type)(*playback, action);
    // Cleared before the report, because a listener may start the next action at once. Clearing it
    // afterwards would mark that new action as not playing.
    isPlaying = false;
    OnVisualizationComplete();
}

// The coroutine is cut off before its last lines, so the flag is cleared here and
// OnVisualizationComplete is not raised.
void ActionVisualizer::Stop() {
    currentVisualization.Stop();
    isPlaying = false;
}

// With localSide 1, side 1 gives boardView0 and side 0 gives boardView1. Any value other than
// localSide counts as the opponent.
BoardWorldView* ActionVisualizer::GetBoardView(int side) const {
    return side == playback->localSide ? boardView0 : boardView1;
}

// A negative index gives null without a log line, while a missing board or cell also leaves a
// warning.
UnitView* ActionVisualizer::GetUnitView(int side, int index) const {
    if (index < 0) return nullptr;
    const BoardWorldView* board = GetBoardView(side);
    if (!board) {
        lines.Warning(
            "[ActionVisualizer] GetUnitView: board is NULL for side={0} (localSide={1}, board0={2}, "
            "board1={3})",
            side, playback->localSide, NameOf(boardView0), NameOf(boardView1));
        return nullptr;
    }
    const BoardWorldCellView* cell = board->GetCellByDataIndex(index);
    if (!cell) {
        lines.Warning("[ActionVisualizer] GetUnitView: cell is NULL for dataIndex={0} on board={1}", index,
                      NameOf(board));
        return nullptr;
    }
    return cell->GetUnitView();
}

// Asks the cell and not the unit, so it gives a position for an empty cell too. Where no cell is
// found the result is empty, without a warning.
std::optional<Vec3> ActionVisualizer::GetCellPosition(int side, int index) const {
    const BoardWorldView* board = index < 0 ? nullptr : GetBoardView(side);
    const BoardWorldCellView* cell = board ? board->GetCellByDataIndex(index) : nullptr;
    return cell ? std::optional(cell->WorldPosition()) : std::nullopt;
}

void ActionVisualizer::ClearSpellCache() {
    // Clears what earlier actions left behind for later ones. The local side is kept.
    playback->spell = {};
    playback->deathsShown = {};
}

void ActionVisualizer::SetLocalSide(int side) {
    playback->localSide = side;
    lines.Info("[ActionVisualizer] LocalSide set: {0}", side);
}

void ActionVisualizer::SetGameManager(BattleNetGameManager* manager) {
    // Comes before the null test, so passing null also ends the subscription to the old manager.
    cardPlayed.Cancel();
    gameManager = manager;
    if (!manager) return;
    playback->localSide = manager->GetLocalSide();
    SubscribeCardPlayed();
    lines.Info("[ActionVisualizer] LocalSide from GM: {0}, CardPlayedFx subscribed", playback->localSide);
}

// Needs gameManager to be set. DelayedAutoInit and SetGameManager can both get here, and the
// cancel leaves just one subscription in place.
void ActionVisualizer::SubscribeCardPlayed() {
    cardPlayed.Cancel();
    cardPlayed = gameManager->CardPlayedFx.Subscribe(*this, &ActionVisualizer::OnCardPlayedFx);
}

void ActionVisualizer::OnCardPlayedFx(int, int, CardId card) {
    // A card id of 0 is ignored, so the spell cached before it is kept.
    if (ToInt(card) == 0) return;
    playback->CacheSpell(ToInt(card));
    lines.Info("[ActionVisualizer] ★ OnCardPlayedFx: Cached spell info - card={0}, element={1}", ToInt(card),
               playback->spell.element);
}

void ActionVisualizer::PlaySpellDamageFX(const UnitView* target, Element element) const {
    if (!target) return;
    playback->vfx.PlaySpellFX(*target, element);
    lines.Info("[ActionVisualizer] PlaySpellDamageFX: element={0} on {1}", element,
               FromQt(target->objectName()));
}

void ActionVisualizer::PlaySpellFX(const UnitView* unit) const {
    if (unit) playback->vfx.PlaySpellFX(*unit);
}

void ActionVisualizer::PlayHealFX(const UnitView& unit) const {
    playback->vfx.PlayHealFX(unit);
}

void ActionVisualizer::PlayDeathFX(const UnitView& unit) const {
    playback->vfx.PlayDeathFX(unit);
}

void ActionVisualizer::PlayBuffFX(const UnitView& unit) const {
    playback->vfx.PlayBuffFX(unit);
}

void ActionVisualizer::PlayDebuffFX(const UnitView& unit) const {
    playback->vfx.PlayDebuffFX(unit);
}

void ActionVisualizer::SpawnDamagePopup(Vec3 pos, int damage) const {
    playback->vfx.SpawnDamagePopup(pos, damage, false);
}

void ActionVisualizer::SpawnHealPopup(Vec3 pos, int amount) const {
    playback->vfx.SpawnHealPopup(pos, amount);
}

void ActionVisualizer::SpawnCustomPopup(Vec3 pos, std::string_view text, Color color) const {
    playback->vfx.SpawnCustomPopup(pos, text, color);
}

// Tries the cached spell first, then the action's card, then the unit that the action comes from.
// A card that is found settles the matter even if its element is None, and the unit is then not
// asked.
Element ActionVisualizer::GetEffectElementFromAction(const GameAction& action) const {
    if (const Element cached = playback->spell.element; cached != Element::None) {
        lines.Info("[ActionVisualizer] Using cached spell element: {0}", cached);
        return cached;
    }
    if (const CardDef* card = action.cardId > 0 ? CardContent::TryGetDef(action.cardId) : nullptr)
        return card->GetElement();
    // A negative side or index means that there is no source unit to look up.
    if (action.sourceSide < 0 || action.sourceIndex < 0) return Element::None;
    const UnitView* source = GetUnitView(action.sourceSide, action.sourceIndex);
    const UnitDef* def =
        source && source->UnitType() > 0 ? UnitContent::TryGetDef(source->UnitType()) : nullptr;
    if (!def) return Element::None;
    lines.Info("[ActionVisualizer] Element from source unit: {0}", def->element);
    return def->element;
}

} // namespace tessivar
