pragma Singleton
import QtQuick
import Tessivar.Ui

// Every colour, size and font of the interface. Sizes are reference pixels. The gradients that sprites are
// painted in are the palettes of assets/Art/Palettes.json, which the kit calls tones.
QtObject {
    readonly property color night: "#0a0c1e"
    readonly property color surface: "#1c2248"
    readonly property color surfaceRaised: "#2f3872"
    readonly property color well: "#090c1e"
    readonly property color line: "#465089"
    readonly property color dim: "#c803040c"
    readonly property color shadow: "#b0000000"

    readonly property color gold: "#e2bb66"
    readonly property color goldBright: "#ffe7a3"
    readonly property color goldDeep: "#a8742a"
    readonly property color parchment: "#f2e4c0"

    readonly property color text: "#f6efdc"
    readonly property color textMuted: "#aab2d8"
    readonly property color textDisabled: "#858ba6"
    // For text on gold and on parchment.
    readonly property color ink: "#2b1a08"
    readonly property color inkAccent: "#8a2c0c"
    readonly property color outline: "#0a0814"

    // Tints for pictures.
    readonly property color tintPressed: "#c4c4c4"
    readonly property color tintDisabled: "#a8acc0"
    readonly property color tintScenery: "#a0a0ac"

    readonly property color good: "#6ff0a0"
    readonly property color bad: "#ff6f66"
    readonly property color warning: "#ffb84d"
    readonly property color energy: "#58b4ff"
    readonly property color health: "#e8443c"
    readonly property color ally: "#5aa2ff"
    readonly property color enemy: "#ff6a58"

    // By name: Theme.elements.Fire, Theme.rarities["Epic"].
    readonly property var elements: ({
        None: "#c3cde4", Light: "#ffe18a", Dark: "#b672f5", Water: "#62c6f7", Fire: "#ff8f2b", Nature: "#74cf48"
    })
    readonly property var rarities: ({ Common: "#999999", Rare: "#3380ff", Epic: "#b34de6", Legendary: "#ffcc33" })

    readonly property string displayFamily: "NanumMyeongjo"
    readonly property int fontSmall: 22
    readonly property int fontBody: 28
    readonly property int fontLarge: 34
    readonly property int fontHeading: 44
    readonly property int fontTitle: 60
    readonly property int fontHero: 110

    readonly property int touch: 88
    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int margin: 48
    readonly property int radius: 14
    readonly property int headerHeight: 128
    readonly property int cardWidth: 300
    readonly property int cardHeight: 425

    // Milliseconds.
    readonly property int quick: 90
    readonly property int smooth: 220
}
