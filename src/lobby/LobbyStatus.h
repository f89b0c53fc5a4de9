#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// What the lobby is doing, as the player sees it: the status line, the loading cover and the busy flag.
class LobbyStatus : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, loadingPanel);
    SCENE_REF(Widget, notice);
    SCENE_VALUE(QString, message, SetMessage);
    // A match is starting or the starter deck is being granted.
    SCENE_VALUE(bool, isBusy, SetBusy);

    // Shows the text for a few seconds, or on the loading cover for as long as that is up.
    void SetStatus(const std::string& text);
    // Ends whatever was under way, and says why.
    void Fail(const std::string& text);
    // The reason, if any, goes away with the cover.
    void ShowLoadingPanel(const std::string& reason = {});
    void HideLoadingPanel() { loadingPanel.SetActive(false); }

private:
    Tween noticeFade;
};

} // namespace tessivar
