#pragma once

#include <functional>
#include <string>

#include "content/text/Loc.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// A message in the language of the moment: composed as it is shown, and again after each change of language.
using StatusText = std::function<std::string()>;

// The text of `key`, with `args` filled in.
template <typename... Args>
StatusText Worded(std::string key, Args... args) {
    return [key = std::move(key), ... args = std::move(args)] {
        if constexpr (sizeof...(Args) == 0)
            return Loc::Get(key);
        else
            return Loc::Format(key, args...);
    };
}

// A text that reads the same in every language, such as a server's own words.
inline StatusText Verbatim(std::string text) {
    return [text = std::move(text)] { return text; };
}

// What the lobby is doing, as the player sees it: the status line, the loading cover and the busy flag.
class LobbyStatus : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, loadingPanel);
    SCENE_REF(Widget, notice);
    SCENE_VALUE(QString, message, SetMessage);
    // What the loading cover says under its spinner; empty for the plain "Loading...".
    SCENE_VALUE(QString, coverMessage, SetCoverMessage);
    // A match is starting or the starter deck is being granted.
    SCENE_VALUE(bool, isBusy, SetBusy);

    // Shows the text until the next one, and on the loading cover for as long as that is up.
    void SetStatus(StatusText text);
    // Ends whatever was under way, and says why.
    void Fail(StatusText text);
    // The reason, if any, goes away with the cover. The status line keeps its text beneath it.
    void ShowLoadingPanel(StatusText reason = {});
    // The status line shows again what it said while the cover was up.
    void HideLoadingPanel();

private:
    void Awake() override;
    void Show(StatusText text);
    void Cover(StatusText text);
    void Reveal();

    StatusText shown;
    StatusText covered;
};

} // namespace tessivar
