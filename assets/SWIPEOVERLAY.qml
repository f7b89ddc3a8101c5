import QtQuick
import Billiards

SwipeTutorial {
    id: root

    readonly property real orbit: 112

    flashingArrows: [upper, lower]
    hand: finger

    // An arc of arrows that runs clockwise from `bearing`.
    component ArrowRow: LinearFlashingSprs {
        id: row

        property real bearing
        property real orbit

        Repeater {
            model: 7

            DoubleChannelSprite {
                required property int index

                x: row.orbit * Math.sin(rotation * Math.PI / 180) - width / 2
                y: -row.orbit * Math.cos(rotation * Math.PI / 180) - height / 2
                width: 26
                height: 26
                rotation: row.bearing + 11 * index
                channelA: edge
                channelB: face

                Picture {
                    id: edge
                    anchors.fill: parent
                    sprite: "Art/Controls/chevron_edge"
                }
                Picture {
                    id: face
                    anchors.fill: parent
                    sprite: "Art/Controls/chevron"
                }
            }
        }
    }

    ArrowRow {
        id: upper
        bearing: -33
        orbit: root.orbit
    }
    ArrowRow {
        id: lower
        bearing: 147
        orbit: root.orbit
    }
    Node {
        id: finger

        property real bearing

        x: root.orbit * Math.sin(bearing)
        y: -root.orbit * Math.cos(bearing)
        visible: false

        Picture {
            x: -26
            y: -4
            width: 72
            height: 72
            sprite: "Art/Controls/hand"
        }
        NumberAnimation on bearing  {
            running: finger.visible
            loops: Animation.Infinite
            from: 2.5
            to: 3.8
            duration: 1400
            easing.type: Easing.InOutSine
        }
    }
}
