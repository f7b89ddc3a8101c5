import QtQuick
import Billiards

// The look of a tab, for any Toggle.
ButtonFace {
    id: root

    property Toggle control: parent
    property alias term: caption.term
    property alias icon: symbol.sprite
    readonly property alias label: caption

    anchors.fill: parent
    color: control.isOn ? Theme.tones[Button.Gold] : Theme.panelLight
    sunk: control.pressed
    depth: 4

    Row {
        anchors.centerIn: parent
        spacing: 8
        // The icon leads the label in the reading direction.
        LayoutMirroring.enabled: Reading.rightToLeft

        Picture {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            width: sprite ? height : 0
            height: Math.min(40, root.height - 16)
        }
        KitLabel {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 24 - symbol.width)
            color: root.control.isOn ? Theme.ink : Theme.text
            shadow: !root.control.isOn
            weight: Font.Black
        }
    }
}
