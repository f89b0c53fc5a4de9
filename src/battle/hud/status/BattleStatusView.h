#pragma once

#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"
#include "ui/widgets/Widgets.h"

namespace tessivar {

class PlayerPortraitView;
class TurnTimerView;

// Keeps the turn, its timer, the energy and the two players' corners up to date.
class BattleStatusView : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Turn { Waiting, Mine, Theirs };
    Q_ENUM(Turn)

    SCENE_REF(Button, endTurnButton);
    SCENE_REF(Link<TurnTimerView>, turnTimerView);
    SCENE_REF(Link<PlayerPortraitView>, myPortraitView);
    SCENE_REF(Link<PlayerPortraitView>, enemyPortraitView);
    // Both bases in one line, for a layout without portraits.
    SCENE_REF(Label, baseHpText);
    SCENE_REF(Label, myNameText);
    SCENE_REF(Label, enemyNameText);
    SCENE_SETTING(QString, aiDefaultPortrait);
    // Tints the own board on the own turn, fading between the two colours.
    SCENE_REF(Picture, myBoardGlowOverlay);
    SCENE_SETTING(QColor, boardActiveColor) = ToQt(Color{0.3f, 1, 0.5f, 0.15f});
    SCENE_SETTING(QColor, boardInactiveColor) = ToQt(Color{0, 0, 0, 0});
    SCENE_SETTING(float, boardGlowFadeDuration) = 0.3f;
    SCENE_VALUE(Turn, turn, SetTurn);
    // The end-turn button's label and whether it glows, as of the last refresh.
    SCENE_VALUE(QString, endTurnText, SetEndTurnText);
    SCENE_VALUE(bool, endTurnGlowing, SetEndTurnGlowing);
    SCENE_VALUE(int, energy, SetEnergy);
    SCENE_VALUE(int, energyCap, SetEnergyCap);

    // The end-turn labels on the own turn and on the opponent's, which the owner sets in its language.
    QString endTurnActiveText = "End Turn";
    QString endTurnInactiveText = "Enemy Turn";

    // Pictures, names and full bases. Only the first call on a spawned battle counts.
    void SetupPlayerPortraits();
    void BeginTurn(bool isMyTurn);
    // Restarts the countdown for the turn that has just begun.
    void InitializeTurnTimer(bool isMyTurn);
    void RefreshTurnUI();
    // The end-turn button pulses while the player may end the turn.
    void UpdateEndTurnButtonGlow(bool active);
    // Whose turn it is, also before play and after the end: the own board is tinted on the own turn.
    void UpdateBoardTurnIndicator(bool isMyTurn);
    // Leaves the board's tint where its fade has brought it.
    void StopBoardGlowEffect();
    void RefreshEnergyUI();
    // One slot per point of the cap, filled up to the current energy.
    void RefreshManaSlots(int current, int cap);
    void RefreshBaseHpUI();
    // The two portraits' share of it.
    void RefreshBaseHpUI_Split(int myHp, int enemyHp);
    void SetEnemyPortraitTargetable(bool targetable);

private:
    void Awake() override;
    void Update() override { UpdateTurnTimer(); }
    void UpdateTurnTimer();

    void SetBoardGlowColor(Color color);

    // The tint's colour; its alpha is the overlay's opacity, so that a fade leaves the picture as it is.
    Color boardGlowColor{0, 0, 0, 0};
    Tween boardGlowTween;
    bool arePortraitsSetUp = false;
    bool hasTurnBegun = false;
};

} // namespace tessivar
