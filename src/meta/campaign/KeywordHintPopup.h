#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Explains a keyword, once on each device.
class KeywordHintPopup : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, keywordNameText);
    SCENE_REF(Label, keywordDescText);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, dimBackground);
    SCENE_REF(Widget, popupBody);
    SCENE_SETTING(float, fadeInDuration) = 0.3f;
    SCENE_SETTING(float, scaleFrom) = 0.8f;
    // The key that `TryShow` showed last, for the scene to illustrate.
    SCENE_VALUE(QString, hintKey, SetHintKey);

    // The key is such as "keyword.rush". False when it was shown before, or has no description.
    bool TryShow(const std::string& keywordHintKey);
    void Show(std::string_view keywordName, std::string_view description);
    void Dismiss();
    static void ResetAllHints();

    Event<> OnDismissed;

private:
    void Awake() override;
};

} // namespace tessivar
