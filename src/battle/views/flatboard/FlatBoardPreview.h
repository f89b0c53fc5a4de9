#pragma once

#include <memory>

#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BoardCellUI;
class BoardView;
class SessionRunner;

// Runs a battle against the computer for the FlatBoard scene, in which units are bought straight onto the
// selected cell.
class FlatBoardPreview : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    FlatBoardPreview();
    ~FlatBoardPreview() override;

    SCENE_REF(Link<BoardView>, localBoard);
    SCENE_LIST(Link<BoardCellUI>, offers);
    SCENE_REF(Button, endTurnButton);
    SCENE_VALUE(bool, myTurn, SetMyTurn);

private:
    void Start() override;
    void Update() override;
    void OfferUnits();

    std::unique_ptr<SessionRunner> session;
};

} // namespace tessivar
