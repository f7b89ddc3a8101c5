import QtQuick
import Billiards

// The look of a cosmetic's row: its picture, which previews it when tapped, an optional name, and its buttons.
// The row's own file puts the picture in and wires the parts.
Item {
    id: root
    property CosmeticRow row
    property bool named: false
    default property alias art: slot.data
    readonly property alias none: none
    readonly property alias tick: tick
    readonly property alias name: name
    readonly property alias buttons: buttons
    signal previewClicked
    anchors.fill: parent
    KitPanel {
        anchors.fill: parent
        highlighted: tick.visible
    }
    Button {
        objectName: "previewCosmetic"
        x: 12
        y: 12
        width: 170
        height: root.named ? 104 : 132
        interactable: root.row.previewable
        onClicked: root.previewClicked()
        Item {
            id: slot
            anchors.fill: parent
        }
        KitLabel {
            id: none
            anchors.fill: parent
            visible: false
            color: Theme.textSoft
            term: "Feature/SHOP_NO_STICKER"
        }
    }
    Picture {
        id: tick
        x: parent.width - 46
        y: 8
        width: 38
        height: 38
        visible: false
        sprite: "Art/Icons/check"
        color: Theme.textGood
    }
    KitLabel {
        id: name
        x: 10
        y: 118
        width: parent.width - 20
        height: 30
        visible: root.named
        fontSize: Theme.fontBody
        weight: Font.Bold
    }
    CosmeticButtons {
        id: buttons
        row: root.row
        x: 10
        y: 152
        width: 174
    }
}
