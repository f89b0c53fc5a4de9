#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class DeckBrowserController;
class DeckBuilderController;
struct DeckData;

// The lobby's deck area. It opens on the browser, shows that or the builder, and asks before it leaves
// changes that are not saved.
class DeckManagerController : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ScreenState { Browser, Builder };

    SCENE_REF(Link<DeckBrowserController>, browserController);
    // The builder is large, so it is made when it is first needed.
    SCENE_TEMPLATE(DeckBuilderController, builderTemplate);
    SCENE_REF(Widget, builderContainer);
    SCENE_REF(Widget, unsavedChangesDialog);
    SCENE_REF(Button, dialogSaveButton);
    SCENE_REF(Button, dialogDiscardButton);
    SCENE_REF(Button, dialogCancelButton);

    Event<> OnExitToLobby;
    Event<const DeckData&> OnPlayRequested;

    void Open() { SetActive(true); }
    void Close();

    void ShowBrowser();
    void ShowBuilderForEdit(const DeckData& deck);
    void ShowBuilderForNewDeck();
    bool IsBrowserActive() const { return currentScreen == ScreenState::Browser; }
    bool IsBuilderActive() const { return currentScreen == ScreenState::Builder; }
    const DeckData* GetSelectedDeck() const;

private:
    void Awake() override;
    void OnEnable() override { ShowBrowser(); }

    void CreateBuilder();
    void Switch(ScreenState screen);
    // Runs the action at once, or after the dialog if the builder has unsaved changes.
    void LeaveBuilder(std::function<void()> action);
    // Hides the dialog and hands over what was waiting for its answer: nothing, on a second answer.
    std::function<void()> TakePendingAction();
    Task<> OnDialogSave();
    void OnDialogDiscard();

    DeckBuilderController* builderController = nullptr;
    ScreenState currentScreen = ScreenState::Browser;
    std::function<void()> pendingAction;
};

} // namespace tessivar
