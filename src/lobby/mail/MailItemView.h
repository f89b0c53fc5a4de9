#pragma once

#include "backend/mail/MailData.h"
#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// One row of the mailbox's list.
class MailItemView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, titleText);
    SCENE_REF(Label, dateText);
    SCENE_REF(Widget, unreadDot);
    SCENE_REF(Widget, expiryIcon);
    SCENE_REF(Widget, claimedIcon);
    SCENE_REF(Panel, background);
    SCENE_REF(Button, selectButton);
    SCENE_SETTING(QColor, normalColor) = ToQt(Color{0.22f, 0.24f, 0.30f});
    SCENE_SETTING(QColor, selectedColor) = ToQt(Color{0.28f, 0.35f, 0.50f});
    SCENE_SETTING(QColor, claimedColor) = ToQt(Color{0.18f, 0.18f, 0.22f});
    SCENE_SETTING(QColor, expiryColor) = ToQt(Color{0.35f, 0.22f, 0.12f});
    SCENE_VALUE(bool, isSelected, MarkSelected);

    void Setup(MailData mail);
    void SetSelected(bool selected);
    // The mailbox has rebuilt its rows by then, so only the animation is left.
    void RefreshAfterClaim();
    const MailData& Data() const { return data; }

    Event<const std::string&> OnSelected;

private:
    void Awake() override;

    MailData data;
};

} // namespace tessivar
