import QtQuick
import Billiards

// A small dialog's frame: a picture, a few lines and one button.
DialogFrame {
    id: root

    property alias sprite: picture.sprite
    property alias textTerm: lines.term
    property alias buttonTerm: button.term
    readonly property alias picture: picture
    readonly property alias label: lines

    signal accepted

    implicitHeight: 480

    KitColumn {
        anchors.centerIn: parent
        spacing: 16

        Picture {
            id: picture
            width: 300
            height: 170
        }
        KitLabel {
            id: lines
            width: root.width - 80
            height: 96
            wrap: true
            fontSize: Theme.fontLarge
        }
        KitButton {
            id: button
            objectName: "accept"
            width: 240
            onClicked: root.accepted()
        }
    }
}
