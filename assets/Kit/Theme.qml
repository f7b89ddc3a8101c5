pragma Singleton
import QtQuick

// A billiard hall at night: deep blue-green, lit from above, trimmed with brass.
QtObject {
    readonly property color night: "#04141c"
    readonly property color deep: "#082633"
    readonly property color panel: "#0f3d4d"
    readonly property color panelLight: "#1b5d70"
    readonly property color well: "#b0031219"
    readonly property color edge: "#38ffffff"
    readonly property color shadow: "#59000000"
    readonly property color scrim: "#c4020a0f"
    readonly property color goldLight: "#fff0b3"
    readonly property color gold: "#ffcd45"
    readonly property color brass: "#c9922e"
    readonly property color brassDark: "#7a5214"
    readonly property color green: "#43b72f"
    readonly property color blue: "#2492dc"
    readonly property color red: "#dd4439"
    readonly property color purple: "#9a55e0"
    readonly property color orange: "#f58a1f"
    readonly property color grey: "#62787f"
    readonly property color text: "#ffffff"
    readonly property color textSoft: "#a9cfd8"
    readonly property color textGood: "#a6f27e"
    readonly property color textBad: "#ff9384"
    readonly property color ink: "#06202a"
    // In the order of Button.Tone.
    readonly property var tones: [green, blue, red, "#eba317", grey]
    readonly property string font: "Lato"
    readonly property int fontTiny: 14
    readonly property int fontSmall: 18
    readonly property int fontBody: 22
    readonly property int fontLarge: 26
    readonly property int fontTitle: 32
    readonly property int fontHuge: 48
    readonly property int radius: 14
    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int buttonHeight: 60
    readonly property int headerHeight: 84
    readonly property int footerHeight: 112
    // The order of what lies above every scene.
    readonly property int layerEffects: 10
    readonly property int layerLoading: 20
    readonly property int layerMessage: 30
    readonly property int layerToast: 40
    readonly property int layerStandIn: 50
    readonly property int layerLog: 70

    function alpha(colour, opacity) {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity);
    }
}
