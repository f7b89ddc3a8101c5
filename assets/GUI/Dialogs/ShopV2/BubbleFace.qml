import QtQuick
import Billiards

// The look of a table-and-sticker preview. The bubble's own file wires the parts.
Item {
    id: root
    property PreviewTableAndStickerBubble bubble
    readonly property alias cloth: cloth
    readonly property alias rails: rails
    readonly property alias sticker: sticker
    readonly property alias title: frame.title
    readonly property alias buy: buy
    readonly property alias use: use
    readonly property alias using: using
    anchors.fill: parent
    // Dims the shop behind, so that the preview reads as the one thing open.
    Rectangle {
        anchors.centerIn: parent
        width: 6000
        height: 6000
        color: Theme.scrim
    }
    Blocker {
        anchors.fill: parent
    }
    DialogFrame {
        id: frame
        width: root.width
        height: root.height
        onCloseClicked: root.bubble.OnClickHideBubble()
        Picture {
            id: cloth
            // The cloth and the rails are drawn to one frame, pockets included, as on the table itself.
            anchors.fill: rails
            fit: Picture.Stretch
        }
        Picture {
            id: sticker
            anchors.centerIn: rails
            width: 150
            height: 150
            opacity: 0.8
        }
        Picture {
            id: rails
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            height: 356
            fit: Picture.Stretch
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 240
            height: 56
            KitButton {
                id: buy
                objectName: "buyCosmetic"
                anchors.fill: parent
                fontSize: Theme.fontBody
                icon: "Art/Icons/coin"
                onClicked: root.bubble.OnClickBuy()
            }
            KitButton {
                id: use
                objectName: "useCosmetic"
                anchors.fill: parent
                fontSize: Theme.fontBody
                tone: Button.Blue
                term: "Feature/SHOP_TAB_USE"
                onClicked: root.bubble.OnClickUse()
            }
            KitLabel {
                id: using
                anchors.fill: parent
                color: Theme.textGood
                term: "Commons/TITLE_USING"
            }
        }
    }
}
