#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BoardWorldView;

// Waits for the battle and its two players, tells each board which side it shows, and hands the boards to
// the tap selection and to whoever else waits for them.
class BoardWorldViewBinder : public tessivar::SceneComponent, public Singleton<BoardWorldViewBinder> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_REF(Link<BoardWorldView>, localView);
    SCENE_REF(Link<BoardWorldView>, enemyView);

    bool IsBound() const { return isBound; }
    // The board that shows a side of the battle. Null for any other number, and before the binding.
    BoardWorldView* GetBoardView(int side) const;

    // Raised once, after every component of the scene has woken and been enabled.
    Event<BoardWorldView* /*local*/, BoardWorldView* /*enemy*/> OnBound;

private:
    void Awake() override { ClaimInstance(this); }
    void Start() override { StartRoutine(BindCo()); }
    Routine BindCo();

    bool isBound = false;
};

} // namespace tessivar
