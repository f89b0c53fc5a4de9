/*
 * Plays received records one at a time: each is taken from the queue, applied to the mirror, shown
 * by the visualizer and followed by a short pause. The Enqueue methods only append and make sure
 * that one playback is running, so streams arriving later are picked up by the same loop. That
 * loop ends when the queue is empty and no session is open. Pausing and clearing work through the
 * flags and the queue that the loop checks between records, so they do not interrupt a record in
 * progress.
 */
#include "actionqueue/stream/ActionStreamPlayer.h"

#include "actionqueue/GameAction.h"
#include "actionqueue/VisualizationWait.h"
#include "content/decks/SpeedModeConfig.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace tessivar {
namespace {

// Answers false for a type that the mirror does not know. Draw reactions and the effects of areas and
// patterns are among them: they come with turn starts and area spells, and only the views show them.
bool ApplyToMirror(IClientGameState& mirror, const GameAction& action) {
    using enum GameActionType;
    // Depending on the type, the affected side is the source or the target: damage, heals and
    // buffs use the target, while summons, cards and energy use the source.
    const int source = action.sourceSide;
    const int side = action.targetSide;
    const int index = action.targetIndex;

    switch (action.type) {
    case Attack:
    case AttackBase:
        // An effect's base damage has no unit, and the mirror turns down its cell -1 with a warning.
        mirror.BreakStealth(source, action.sourceIndex);
        break;
    case TakeDamage:
        // A negative index means the base of the side instead of a unit.
        if (index < 0)
            mirror.ApplyBaseDamage(side, action.value);
        else
            mirror.ApplyDamage(side, index, action.value, action.resultsInDeath);
        break;
    case TakeHeal:
        if (index < 0)
            mirror.ApplyBaseHeal(side, action.value);
        else
            mirror.ApplyHeal(side, index, action.value);
        break;
    case CellClear: mirror.ClearCell(source, action.sourceIndex); break;
    case PlayCard: mirror.PlayCard(source, action.cardId, action.sourceIndex); break;
    case SummonUnit:
        // For a summon, value holds the hit points and value2 the attack.
        mirror.SpawnUnit(source, action.sourceIndex, action.unitType, action.value, action.value2);
        break;
    case DrawCard: mirror.DrawCard(source, action.cardId); break;
    case DiscardCard: mirror.DiscardCard(source, action.sourceIndex); break;
    case DiscardFromDeck: mirror.DiscardFromDeck(source, action.value); break;
    case DiscardFromHand: mirror.DiscardFromHand(source, action.value); break;
    case ApplyBuff: mirror.ApplyBuff(side, index, action.Buff()); break;
    case Silence: mirror.SilenceUnit(side, index); break;
    case Bounce: mirror.BounceUnit(side, index); break;
    case Transform: mirror.TransformUnit(side, index, action.unitType); break;
    case GrantKeyword: mirror.GrantKeyword(side, index, action.value); break;
    case GainEnergy: mirror.GainEnergy(source, action.value); break;
    case SpendEnergy: mirror.SpendEnergy(source, action.value); break;
    // Known types that leave the mirror as it is. A death does not empty the cell; that happens
    // with CellClear.
    case Death:
    case CardEffect:
    case Effect:
    case SpawnVisual:
    case RemoveBuff:
    case TurnStart:
    case TurnEnd: break;
    default: return false;
    }
    return true;
}

} // namespace

void ActionStreamPlayer::Initialize(IClientGameState* mirror, IActionVisualizer* newVisualizer,
                                    bool isSpeedMode) {
    clientState = mirror;
    if (newVisualizer) visualizer = newVisualizer;
    if (isSpeedMode) {
        // Scales the delay in force at this moment, so a delay set beforehand is shortened and one
        // set afterwards is taken as given.
        minActionDelay *= SpeedModeConfig::ActionDelayMultiplier;
        lines.Info("Speed Mode: minActionDelay={0:F3}", minActionDelay);
    }
    lines.Info("Initialized");
}

void ActionStreamPlayer::EnqueueStream(const ActionStream& stream) {
    // An empty stream must not start a playback, which would raise the started and completed
    // events for nothing.
    if (stream.IsEmpty()) return;
    lines.Info("Enqueued stream: {0}", stream);
    pendingQueue.insert(pendingQueue.end(), stream.actions.begin(), stream.actions.end());
    EnsurePlaying();
}

void ActionStreamPlayer::EnqueueFromBytes(std::span<const std::uint8_t> data) {
    EnqueueStream(ActionStream::FromBytes(data));
}

void ActionStreamPlayer::EnqueueAction(const SerializedAction& record) {
    pendingQueue.push_back(record);
    EnsurePlaying();
}

void ActionStreamPlayer::Pause() {
    isPaused = true;
    lines.Info("Paused");
}

void ActionStreamPlayer::Resume() {
    isPaused = false;
    lines.Info("Resumed");
}

void ActionStreamPlayer::Clear() {
    pendingQueue.clear();
    lines.Info("Cleared");
}

void ActionStreamPlayer::BeginSession() {
    // Does not start the loop; the first record does. From then on the open session keeps it alive
    // while the queue is empty.
    sessionActive = true;
    lines.Info("★ Session started - awaiting progressive actions");
}

void ActionStreamPlayer::EndSession() {
    sessionActive = false;
    lines.Info("★ Session ended");
    // Without a single record no loop ever ran, so completion has to be announced here. A running
    // loop sees the closed session, plays what is left and raises the event itself.
    if (!isPlaying && pendingQueue.empty()) OnStreamCompleted();
}

void ActionStreamPlayer::SetMinDelay(float delay) {
    minActionDelay = std::max(delay, 0.f);
}

void ActionStreamPlayer::EnsurePlaying() {
    // isPlaying is what keeps a second loop from taking records from the same queue.
    if (!isPlaying) StartRoutine(PlayStreamCoroutine());
}

Routine ActionStreamPlayer::PlayStreamCoroutine() {
    isPlaying = true;
    OnStreamStarted();
    lines.Info("Stream playback started");

    while (!pendingQueue.empty() || sessionActive) {
        // A playback on hold does not end, even when its records have been cleared meanwhile.
        while (isPaused)
            co_await NextFrame();
        // Reached when a session waits for records, or when the queue was cleared during a pause.
        // Going back to the loop condition lets a session that has ended meanwhile finish the
        // playback.
        if (pendingQueue.empty()) {
            co_await NextFrame();
            continue;
        }
        const SerializedAction record = pendingQueue.front();
        // Removed before it is processed, so a record that fails is not tried again.
        pendingQueue.pop_front();
        // A playback that died here would leave the player's input locked for the rest of the match.
        try {
            co_await ProcessAction(record);
        } catch (const std::exception& failure) {
            Log::Error("[StreamPlayer] ❌ {0} failed: {1}", record, failure.what());
        }
        // Read anew after each record, so a changed delay counts from the next pause. Failed
        // records are followed by the pause as well.
        co_await Seconds(minActionDelay);
    }

    // Reset before the event is raised, so that a handler which enqueues records starts a new loop
    // instead of adding to a queue that this one has finished with.
    isPlaying = false;
    OnStreamCompleted();
    if (visualizer) visualizer->ClearSpellCache();
    lines.Info("Stream playback completed");
}

// The record is taken by value because the routine lives on across frames and needs its own copy.
Routine ActionStreamPlayer::ProcessAction(SerializedAction record) {
    const GameAction action = record.ToGameAction();
    lines.Info("Processing: {0}", record);
    OnActionStarted(action);
    // The mirror changes before the animation starts, so it already holds the new state while the
    // action is shown, and keeps it if the animation fails.
    ApplyState(action);

    if (visualizer) {
        visualizer->Visualize(action);
        co_await AwaitVisualization(visualizer, maxVisualizationWait);
        // The visualizer is tested again because it may have gone during the wait. One that is
        // still playing has used up maxVisualizationWait; playback then goes on without it.
        if (visualizer && visualizer->IsPlaying())
            Log::Warning("[StreamPlayer] Visualization timeout for {0}", action.type);
    }
    OnActionCompleted(action);
}

void ActionStreamPlayer::ApplyState(const GameAction& action) {
    if (!clientState)
        Log::Warning("[StreamPlayer] ClientState is null, skipping state application");
    else if (!ApplyToMirror(*clientState, action) && log)
        Log::Warning("[StreamPlayer] Unhandled action type: {0}", action.type);
}

} // namespace tessivar
