import QtQuick
import Billiards

ShopBorderItem {
    id: root
    width: 194
    height: 220
    imgBorder: frame
    tranTick: face.tick
    tranBuy: face.buttons.buy
    txtValue: face.buttons.buy.label
    tranUse: face.buttons.use
    tranUsing: face.buttons.using
    CosmeticFace {
        id: face
        row: root
        onPreviewClicked: root.OnClickPreview()
        Picture {
            id: frame
            anchors.fill: parent
        }
    }
}
