#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Lets a new player pick a starter deck by its element.
class StarterDeckSelectionPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_SETTING(QStringList, elementNames);
    SCENE_REF(Label, descriptionLabel);
    SCENE_REF(Button, confirmButton);
    // -1 for none.
    SCENE_VALUE(int, selectedIndex, SetSelectedIndex);

    // The choice goes to the callback, or without one to `OnDeckConfirmed`.
    void Show(std::function<void(const std::string&)> onConfirmed = {});
    Q_INVOKABLE void select(int index);

    Event<const std::string&> OnDeckConfirmed;

private:
    void Awake() override { confirmButton.OnClick(*this, &StarterDeckSelectionPanel::Confirm); }
    void OnEnable() override;
    void OnDisable() override { confirmCallback = nullptr; }

    void SetReady(bool ready);
    void Confirm();
    std::string SelectedElement() const { return FromQt(elementNames.value(selectedIndex)); }

    std::function<void(const std::string&)> confirmCallback;
};

} // namespace tessivar
