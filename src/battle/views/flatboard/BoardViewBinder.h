#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BoardView;

// Makes the outermost flat boards of a scene the local player's and the opponent's, facing each other.
class BoardViewBinder : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // Every board of the scene, when empty.
    SCENE_LIST(Link<BoardView>, targets);
    SCENE_SETTING(bool, bindOnStart) = true;
    SCENE_SETTING(bool, leftIsLocal) = true;
    SCENE_SETTING(bool, autoMirrorOpponent) = true;
    SCENE_SETTING(bool, mirrorX) = true;
    SCENE_SETTING(bool, autoMirrorYByFrontRow) = true;
    SCENE_SETTING(bool, manualMirrorY) = false;

    // Does nothing without a battle.
    void Bind();

private:
    void Start() override;
    Routine BindCo();
    std::vector<BoardView*> BoardsFromLeft() const;
};

} // namespace tessivar
