import QtQuick
import Tessivar.Ui
import Tessivar.BattleViews

// A unit on its cell; the origin is its feet. A shield behind it tells of taunt, mist of stealth, and a green
// ring and glow that it may attack.
UnitView {
    id: unit

    property alias phase: picture.phase
    readonly property string tone: !element || element === "None" ? "Neutral" : element

    figure: picture
    body: trunk
    shadowRenderer: plate
    statsUIRoot: numbers
    hpText: healthGem
    atkText: attackGem
    tapArea: outline
    pixelsPerUnit: 93
    // Two popups at once stand clear of each other at the size they are drawn.
    buffPopupHorizontalSpacing: 1.7

    Item {
        id: trunk

        Item {
            id: footing

            Picture { id: plate; x: -90; y: -45; width: 180; height: 80; sprite: "Battle/Footing@" + unit.tone }
            Picture {
                x: -92; y: -50; width: 184; height: 92
                visible: unit.actionable || unit.selected
                fillMode: Picture.Stretch
                sprite: unit.selected ? "Fx/Ring@Legendary" : "Fx/Ring@Emerald"
            }
            Picture {
                x: -82; y: -148; width: 164; height: 172
                visible: unit.taunt
                opacity: picture.opacity
                sprite: "Battle/Shield"
            }
        }
        Figure {
            id: picture
            x: -width / 2
            y: 10 - height
            width: glow.a > 0 ? 164 : 146
            height: width
            shadow: footing
            glow: unit.selected ? Theme.goldBright : unit.actionable ? Theme.good : "transparent"

            AnimationEventForwarder { objectName: unit.objectName + ".events" }
        }
        Picture {
            id: mist
            // It drifts from side to side and back in 3.4 seconds, with the rest of the ambient motion.
            x: visible ? -95 - 10 * Math.cos(Math.PI * Stage.ambientClock / 1.7) : -105
            y: -84; width: 190; height: 110
            visible: unit.stealthed
            sprite: "Battle/Mist@Royal"
        }
        Item { id: outline; x: -58; y: -122; width: 116; height: 130 }
    }

    Item {
        id: numbers

        // All of it stands by the figure's feet, on the unit's own cell: lower, it would lie on the head of
        // the unit in front.
        Rectangle {
            x: -27; y: -26; width: 54; height: 12
            visible: unit.hpStanding !== UnitView.Normal
            color: Theme.outline

            Rectangle {
                objectName: unit.objectName + ".bar"
                x: 5; y: 3; width: 44 * unit.hpFraction; height: 6
                color: unit.hpStanding === UnitView.Buffed ? Theme.energy : unit.hpLow ? Theme.bad : Theme.good
            }
        }
        StatGem {
            id: attackGem
            objectName: unit.objectName + ".atk"
            x: -76; y: -62; width: 56
            kind: StatGem.Attack
            value: unit.displayedAtk
            color: unit.atkStanding === UnitView.Buffed ? Theme.warning : "white"
        }
        StatGem {
            id: healthGem
            objectName: unit.objectName + ".hp"
            x: 20; y: -62; width: 56
            kind: StatGem.Health
            value: unit.displayedHp
            color: ["white", Qt.lighter(Theme.bad, 1.15), Theme.good][unit.hpStanding]
        }
        Picture {
            x: 36; y: -108; width: 44; height: 44
            visible: unit.stealthed
            sprite: "Effects/Stealth"
        }
    }
}
