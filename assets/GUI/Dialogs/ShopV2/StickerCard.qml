import QtQuick
import Billiards

ChangeStickerItem {
    id: root
    width: 194
    height: 220
    imgStiker: picture
    tranNone: face.none
    tranBuy: face.buttons.buy
    txtValue: face.buttons.buy.label
    tranUse: face.buttons.use
    tranUsing: face.buttons.using
    CosmeticFace {
        id: face
        row: root
        onPreviewClicked: root.OnClickPreview()
        Picture {
            id: picture
            anchors.fill: parent
        }
    }
}
