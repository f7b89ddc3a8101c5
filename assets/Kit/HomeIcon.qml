import QtQuick
import Billiards

// A feature's button on the home screen: a picture over a caption. `badge` stays hidden until code shows it.
Button {
    id: root

    property alias icon: symbol.sprite
    property alias term: caption.term
    readonly property alias badge: mark
    readonly property alias label: caption
    readonly property alias picture: symbol

    implicitWidth: 96
    implicitHeight: 96

    PressScale {
        KitPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 68
            radius: 20
        }
        Picture {
            id: symbol
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            width: 64
            height: 64
        }
        KitLabel {
            id: caption
            // Centred under the picture at its own height, so that a script with tall lines keeps the full size, and
            // raised as far as it needs to stay inside the button.
            y: Math.min(84 - implicitHeight / 2, root.height - implicitHeight)
            width: parent.width
            fontSize: 16
            weight: Font.Black
        }
        KitBadge {
            id: mark
            x: parent.width / 2 + 18
            y: -8
            visible: false
        }
    }
}
