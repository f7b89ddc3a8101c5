import QtQuick
import Billiards

CosmeticItem {
    id: root
    width: 194
    height: 220
    imgItem: picture
    tranNone: none
    txtValue: buttons.buy.label
    tranBuy: buttons.buy
    tranWatch: buttons.watch
    tranUse: buttons.use
    tranUsing: buttons.using
    KitPanel {
        anchors.fill: parent
        highlighted: root.previewed
    }
    Button {
        objectName: "previewCosmetic"
        x: 12
        y: 12
        width: 170
        height: 132
        onClicked: root.OnClickPreview()
        Picture {
            id: picture
            anchors.fill: parent
        }
        KitLabel {
            id: none
            anchors.fill: parent
            color: Theme.textSoft
            term: "Feature/SHOP_NO_STICKER"
        }
    }
    CosmeticButtons {
        id: buttons
        item: root
        x: 10
        y: 152
        width: 174
    }
}
