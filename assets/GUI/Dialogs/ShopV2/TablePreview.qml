import QtQuick
import Billiards

PreviewBubble {
    id: root
    width: 720
    height: 540
    visible: false
    imgItem: thumbnail
    tranNone: unused
    imgTable: cloth
    imgRails: rails
    imgSticker: sticker
    txtName: frame.title
    txtValue: buttons.buy.label
    tranBuy: buttons.buy
    tranWatch: buttons.watch
    tranUse: buttons.use
    tranUsing: buttons.using
    Blocker {
        anchors.fill: parent
    }
    // The table stands in for the card's picture.
    Item {
        visible: false
        Picture {
            id: thumbnail
        }
        Node {
            id: unused
        }
    }
    DialogFrame {
        id: frame
        width: root.width
        height: root.height
        onCloseClicked: root.OnHideBubble()
        Picture {
            id: cloth
            anchors.fill: rails
            anchors.margins: 18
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
        CosmeticButtons {
            id: buttons
            item: root
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 240
        }
    }
}
