#pragma once

#include "content/text/GameLanguage.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Asks for the language the first time the game runs on a device.
class LanguageSelectionPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, koreanButton);
    SCENE_REF(Button, englishButton);

    static bool NeedsLanguageSelection();
    void Show() { SetActive(true); }
    void SelectKorean() { Select(GameLanguage::Ko); }
    void SelectEnglish() { Select(GameLanguage::En); }

    Event<> OnLanguageSelected;

private:
    void Awake() override;
    void Select(GameLanguage language);
};

} // namespace tessivar
