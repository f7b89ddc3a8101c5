import QtQuick
import Billiards

// A way to play, on a home page. Its children lie in the strip under its name, in place of the description.
Button {
    id: root

    property color tint: Theme.blue
    property alias icon: symbol.sprite
    property alias term: name.term
    property alias descriptionTerm: description.term
    readonly property alias badge: mark
    readonly property alias picture: symbol
    readonly property alias playLabel: play
    default property alias status: strip.data
    // A card with nothing under its name gives the room to its picture, so that no gap opens above its button.
    readonly property bool bare: !description.term && strip.children.length === 1

    implicitWidth: 244
    implicitHeight: 390

    PressScale {
        KitPanel {
            anchors.fill: parent
            radius: 24
            tint: root.tint
            highlighted: true
        }
        Picture {
            anchors.centerIn: symbol
            width: root.width - 8
            height: width
            sprite: "Art/Effects/rays"
            color: Theme.alpha(Theme.text, 0.28)
        }
        Picture {
            id: symbol
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.bare ? 38 : 24
            width: root.bare ? 164 : 140
            height: width
        }
        KitHeading {
            id: name
            x: 12
            anchors.verticalCenter: parent.top
            anchors.verticalCenterOffset: root.bare ? 235 : 192
            width: parent.width - 24
            fontSize: 30
        }
        Item {
            id: strip
            x: 14
            y: 220
            width: parent.width - 28
            // Two lines of a script whose lines stand tall, or three of a short one.
            height: 90

            KitLabel {
                id: description
                anchors.fill: parent
                wrap: true
                fontSize: Theme.fontSmall
            }
        }
        ButtonFace {
            x: 24
            y: parent.height - 74
            width: parent.width - 48
            height: 58

            KitLabel {
                id: play
                anchors.fill: parent
                anchors.margins: 6
                term: "Commons/TITLE_PLAY"
                fontSize: Theme.fontLarge
                weight: Font.Black
            }
        }
        KitBadge {
            id: mark
            x: parent.width - 26
            y: -8
            visible: false
        }
    }
}
