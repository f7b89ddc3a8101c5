import QtQuick
import Billiards

ShopBoxV2Dialog {
    id: root
    panel: frame
    tranItems: shelf.row
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1030
        height: 520
        titleTerm: "Feature/SHOP_TAB_BOXES"
        onCloseClicked: root.ClickCloseDialog()
        KitShelf {
            id: shelf
            anchors.fill: parent
        }
    }
}
