#include "battle/views/world/CameraZoomController.h"

#include "battle/views/input/BattleStateManager.h"
#include "platform/runtime/Log.h"
#include "ui/camera/Camera.h"

namespace tessivar {
namespace {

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

Routine CameraZoomController::SubscribeToEvents() {
    co_await WaitUntil(BattleStateManager::HasInstance);
    auto& input = BattleStateManager::Instance();
    input.OnModeChanged.Subscribe(WhileEnabled(), [this] { UpdateCameraPosition(); });
    input.OnSelectionChanged.Subscribe(WhileEnabled(), [this] { UpdateCameraPosition(); });
    ApplyImmediatePosition(IsInAttackMode(input));
}

void CameraZoomController::ApplyImmediatePosition(bool attackMode) {
    AnimateToPosition(attackMode);
    zoom.Complete();
}

void CameraZoomController::UpdateCameraPosition() {
    const auto* input = BattleStateManager::Find();
    if (input && !input->IsResolving() && IsInAttackMode(*input) != wasInAttackMode)
        AnimateToPosition(!wasInAttackMode);
}

void CameraZoomController::ResetPosition() {
    const auto* input = BattleStateManager::Find();
    if (input && !input->IsResolving()) AnimateToPosition(IsInAttackMode(*input));
}

void CameraZoomController::AnimateToPosition(bool attackMode) {
    wasInAttackMode = attackMode;
    if (attackMode)
        MoveTo(combatModeY, combatModeZ, combatModeRotX);
    else
        MoveTo(cardModeY, cardModeZ, cardModeRotX);
    zoom.Unscaled();
}

void CameraZoomController::MoveTo(float targetY, float targetZ, std::optional<float> targetRotX,
                                  std::optional<float> duration) {
    const float seconds = duration.value_or(zoomDuration);
    const auto position = mainCamera->Position();
    zoom.Kill();
    zoom = Sequence(*this).Append(Tween(position, {position.get().x, targetY, targetZ}, seconds));
    if (targetRotX) zoom.Join(Tween(mainCamera->Pitch(), *targetRotX, seconds));
}

void CameraZoomController::Shake(float duration, float strength, int vibrato) {
    shake.Kill();
    mainCamera->ShakeOffset().set({});
    shake = Tween::Shake(mainCamera->ShakeOffset(), {strength, strength, 0}, duration, vibrato).Unscaled();
}

} // namespace tessivar
