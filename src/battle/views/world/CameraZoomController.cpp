/*
 * Moves the camera between two poses as the input state's mode and selection change. Enabling
 * jumps to the card pose and starts a routine that waits for the input state, subscribes and jumps
 * to the pose the selection calls for; disabling drops the subscriptions and stops the move.
 * Events pass through UpdateCameraPosition, which compares the selection with wasInAttackMode, the
 * pose last aimed for. Shakes act on a separate offset, so they do not compete with a move for the
 * camera's position.
 */
#include "battle/views/world/CameraZoomController.h"

#include "battle/views/input/BattleStateManager.h"
#include "platform/runtime/Log.h"
#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

// Degrees by which each swing of a shake may turn from straight back.
constexpr float ShakeRandomness = 90;

bool IsInAttackMode(const BattleStateManager& input) {
    return input.Selection().Type() == SelectionType::AttackReady || input.Selection().HasAttacker();
}

} // namespace

void CameraZoomController::Awake() {
    if (!ClaimInstance(this) || mainCamera) return;
    Log::Error("[CameraZoomController] Main Camera not found!");
    Destroy();
}

void CameraZoomController::OnEnable() {
    ApplyImmediatePosition(false);
    WhileEnabled().StartRoutine(SubscribeToEvents());
}

void CameraZoomController::OnDisable() {
    UnsubscribeFromEvents();
    zoom.Kill();
}

Routine CameraZoomController::SubscribeToEvents() {
    if (isSubscribed) co_return;
    // The input state may come into being after this component, so it is looked for every 0.1
    // seconds.
    while (!BattleStateManager::HasInstance())
        co_await Seconds(0.1);
    auto& input = BattleStateManager::Instance();
    input.OnModeChanged.Subscribe(inputEvents, [this](auto mode) { OnModeChanged(mode); });
    input.OnSelectionChanged.Subscribe(inputEvents, [this] { UpdateCameraPosition(); });
    isSubscribed = true;
    const bool attackMode = IsInAttackMode(input);
    // The selection may have changed before the subscription, and no event will repeat that.
    ApplyImmediatePosition(attackMode);
    if (logChanges) {
        const Vec3 at = mainCamera->Position().get();
        Log::Info("[CameraZoomController] Immediate position Y={0}, Z={1}, RotX={2}, attackMode={3}", at.y,
                  at.z, mainCamera->Pitch().get(), attackMode);
    }
}

void CameraZoomController::UnsubscribeFromEvents() {
    // The flag is cleared as it is read, so a second call does nothing and the next enabling can
    // subscribe anew.
    if (!std::exchange(isSubscribed, false)) return;
    inputEvents.Release();
}

void CameraZoomController::ApplyImmediatePosition(bool attackMode) {
    // Running the ordinary move to its end at once keeps the flag and the target pose the same as
    // for an animated change.
    AnimateToPosition(attackMode);
    zoom.Complete();
}

void CameraZoomController::OnModeChanged(BattleStateManager::InputMode mode) {
    if (mode != BattleStateManager::InputMode::Resolving) return UpdateCameraPosition();
    if (logChanges) Log::Info("[CameraZoomController] Resolving mode - keeping position");
}

void CameraZoomController::UpdateCameraPosition() {
    const auto* input = BattleStateManager::Find();
    // Equal modes return here, so repeated selection events do not restart a running move. Past
    // this line the two differ, which makes the negated flag the selection's mode.
    if (!input || input->IsResolving() || IsInAttackMode(*input) == wasInAttackMode) return;
    AnimateToPosition(!wasInAttackMode);
    if (logChanges)
        Log::Info("[CameraZoomController] Attack mode: {0}, moving to Y={1}, Z={2}, RotX={3}",
                  wasInAttackMode, wasInAttackMode ? combatModeY : cardModeY,
                  wasInAttackMode ? combatModeZ : cardModeZ, wasInAttackMode ? combatModeRotX : cardModeRotX);
}

// The stored pose is turned over first, so the camera moves even when it is already in place.
void CameraZoomController::ResetPosition() {
    wasInAttackMode = !wasInAttackMode;
    UpdateCameraPosition();
}

void CameraZoomController::AnimateToPosition(bool attackMode) {
    wasInAttackMode = attackMode;
    if (attackMode)
        MoveTo(combatModeY, combatModeZ, combatModeRotX);
    else
        MoveTo(cardModeY, cardModeZ, cardModeRotX);
    zoom.Unscaled();
}

// Leaves wasInAttackMode alone, so a later event that finds the same mode does not bring the
// camera back from this pose.
void CameraZoomController::MoveTo(float targetY, float targetZ, std::optional<float> targetRotX,
                                  std::optional<float> duration) {
    const float seconds = duration.value_or(zoomDuration);
    const auto position = mainCamera->Position();
    // The old sequence has to stop first, or two tweens would write the same position.
    zoom.Kill();
    zoom = Sequence(*this).Append(Tween(position, {position.get().x, targetY, targetZ}, seconds));
    if (targetRotX) zoom.Join(Tween(mainCamera->Pitch(), *targetRotX, seconds));
}

void CameraZoomController::Shake(float duration, float strength, int vibrato) {
    shake.Kill();
    // A shake stopped midway can leave the camera off centre, so the offset returns to zero before
    // the next one starts.
    mainCamera->ShakeOffset().set({});
    shake = Tween::ShakeRandomly(mainCamera->ShakeOffset(), {strength, strength, strength}, duration, vibrato,
                                 ShakeRandomness)
                .Unscaled();
    if (logChanges) Log::Info("[CameraZoomController] Shake: duration={0}, strength={1}", duration, strength);
}

} // namespace tessivar
