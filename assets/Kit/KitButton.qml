import QtQuick
import Billiards

// A button with a label, an icon or both. Its children ride on its face.
Button {
    id: root

    property alias term: caption.term
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property alias icon: symbol.sprite
    property real iconSize: height * 0.58
    property alias radius: face.radius
    readonly property alias label: caption
    readonly property alias picture: symbol
    default property alias content: face.content

    implicitWidth: 200
    implicitHeight: Theme.buttonHeight

    ButtonFace {
        id: face
        anchors.fill: parent
        color: root.interactable ? Theme.tones[root.tone] : Theme.grey
        sunk: root.pressed && root.interactable

        Row {
            anchors.centerIn: parent
            spacing: 8
            // The icon leads the label in the reading direction.
            LayoutMirroring.enabled: Reading.rightToLeft
            opacity: root.interactable ? 1 : 0.7

            Picture {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                width: sprite ? root.iconSize : 0
                height: root.iconSize
            }
            KitLabel {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 24 - (symbol.sprite ? symbol.width + 8 : 0))
                // A caption of two lines, in a script whose lines stand tall, shrinks to stay on the face.
                height: Math.min(implicitHeight, root.height - 4)
                fontSize: Theme.fontLarge
                weight: Font.Black
            }
        }
    }
}
