import QtQuick
import Billiards

// A chat emoji: a glyph of the colour emoji font that moves in a loop of its own for as long as it can be seen.
// `motion` names the loop. What a template puts inside is drawn over the glyph, moves with it, and may follow `phase`,
// which runs from 0 to 1 over each loop.
Node {
    id: root

    property string glyph
    // wave, hop, sway, shake, shiver, pulse, clap, nod, pump, tilt or shake hands
    property string motion: "sway"
    // One loop, in milliseconds.
    property int period: 1000
    property real phase: 0
    default property alias decoration: face.data

    // Once out and back over a loop, and once up and down.
    readonly property real swing: Math.sin(2 * Math.PI * phase)
    readonly property real lift: Math.abs(Math.sin(Math.PI * phase))
    // The moment of landing after a hop, sharp.
    readonly property real landing: Math.pow(1 - lift, 6)

    readonly property real turn: {
        switch (motion) {
        case "wave":
            return 22 * Math.sin(4 * Math.PI * phase);
        case "sway":
            return 10 * swing;
        case "pump":
            return -10 * lift;
        case "tilt":
            return 14 * Math.max(-1, Math.min(1, 1.6 * swing));
        default:
            return 0;
        }
    }
    readonly property real shiftX: {
        switch (motion) {
        case "shake":
            return 0.05 * Math.sin(8 * Math.PI * phase);
        case "shiver":
            return 0.025 * Math.sin(16 * Math.PI * phase);
        default:
            return 0;
        }
    }
    readonly property real shiftY: {
        switch (motion) {
        case "hop":
            return -0.16 * lift;
        case "pump":
            return -0.12 * lift;
        case "nod":
            return 0.06 * lift;
        case "shake hands":
            return 0.06 * Math.sin(6 * Math.PI * phase);
        default:
            return 0;
        }
    }
    readonly property real swell: {
        switch (motion) {
        case "pulse":
            return 0.14 * lift * lift;
        case "clap":
            return 0.1 * Math.abs(Math.sin(4 * Math.PI * phase));
        default:
            return 0;
        }
    }

    width: 70
    height: 70

    NumberAnimation on phase  {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: root.period
    }

    Item {
        id: face

        anchors.fill: parent
        transform: [
            Scale {
                origin.x: face.width / 2
                origin.y: root.motion === "hop" ? face.height : face.height / 2
                xScale: 1 + root.swell + (root.motion === "hop" ? 0.06 * root.landing : 0)
                yScale: 1 + root.swell - (root.motion === "hop" ? 0.1 * root.landing : 0)
            },
            Rotation {
                // A hand turns at the wrist, a face at the chin.
                origin.x: root.motion === "wave" ? face.width * 0.8 : face.width / 2
                origin.y: face.height * 0.9
                angle: root.turn
            },
            Translate {
                x: root.shiftX * face.width
                y: root.shiftY * face.height
            }
        ]

        Picture {
            anchors.fill: parent
            sprite: "emoji:" + root.glyph
        }
    }
}
