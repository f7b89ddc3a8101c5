import QtQuick
import Billiards

PreviewTableBubble {
    id: root
    width: 720
    height: 540
    visible: false
    imgTable: face.cloth
    imgRails: face.rails
    imgSticker: face.sticker
    txtName: face.title
    tranBuy: face.buy
    txtCoin: face.buy.label
    tranUse: face.use
    tranUsing: face.using
    BubbleFace {
        id: face
        bubble: root
    }
}
