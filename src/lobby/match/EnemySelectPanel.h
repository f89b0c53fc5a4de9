/*
 * Declares a panel that takes the chosen element from QML and reports it, or a step back, through
 * two events that other components subscribe to.
 */
#pragma once

#include "platform/runtime/Event.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

// Offers the five elements as opponents.
class EnemySelectPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, backButton);

    Q_INVOKABLE void selectEnemy(const QString& element);

    Event<const std::string&> OnEnemySelected;
    Event<> OnBack;

private:
    void Awake() override { backButton.OnClick(*this, &EnemySelectPanel::HandleBack); }
    void HandleBack();
};

} // namespace tessivar
