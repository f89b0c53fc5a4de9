#pragma once

#include <optional>

#include "battle/views/input/BattleStateManager.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class Camera;

// Keeps the camera in the card pose, or in the closer combat pose while the player has chosen an attacker,
// and shakes it. While actions resolve the camera stays where it is.
class CameraZoomController : public tessivar::SceneComponent, public Singleton<CameraZoomController> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_REF(Link<Camera>, mainCamera);
    // Height, depth and pitch in degrees.
    SCENE_SETTING(float, cardModeY) = 0;
    SCENE_SETTING(float, cardModeZ) = -14;
    SCENE_SETTING(float, cardModeRotX) = -3.5f;
    SCENE_SETTING(float, combatModeY) = 1;
    SCENE_SETTING(float, combatModeZ) = -11;
    SCENE_SETTING(float, combatModeRotX) = -12;
    SCENE_SETTING(float, zoomDuration) = 0.4f;
    SCENE_SETTING(float, shakeBaseDuration) = 0.25f;
    SCENE_SETTING(float, shakeBaseStrength) = 0.4f;
    SCENE_SETTING(int, shakeBaseVibrato) = 25;
    SCENE_SETTING(bool, logChanges) = false;

    void ShakeOnBaseHit() { Shake(shakeBaseDuration, shakeBaseStrength, shakeBaseVibrato); }
    void Shake(float duration, float strength, int vibrato);
    // To any pose, on scaled time.
    void MoveTo(float targetY, float targetZ, std::optional<float> targetRotX = {},
                std::optional<float> duration = {});
    // Back to the pose that the selection calls for.
    void ResetPosition();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnModeChanged(BattleStateManager::InputMode mode);
    void UpdateCameraPosition();
    void AnimateToPosition(bool attackMode);
    void ApplyImmediatePosition(bool attackMode);

    // What the input state tells the camera; empty while not subscribed.
    Owner inputEvents;
    bool isSubscribed = false;
    Sequence zoom;
    Tween shake;
    bool wasInAttackMode = false;
};

} // namespace tessivar
