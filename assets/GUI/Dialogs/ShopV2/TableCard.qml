import QtQuick
import Billiards

ChangeTableItem {
    id: root
    width: 194
    height: 220
    imgTable: picture
    tranBuy: face.buttons.buy
    txtValue: face.buttons.buy.label
    tranUse: face.buttons.use
    tranUsing: face.buttons.using
    CosmeticFace {
        id: face
        row: root
        onPreviewClicked: root.OnShowBubble()
        Picture {
            id: picture
            anchors.fill: parent
        }
    }
}
