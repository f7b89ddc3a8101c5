import QtQuick
import Billiards

DealShopDialogs {
    id: root
    panel: frame
    panelShop: cards
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 760
        height: 510
        titleTerm: "Feature/SHOP_DEALS"
        onCloseClicked: root.ClickCloseDialog()
        KitRow {
            id: cards
            anchors.centerIn: parent
        }
    }
}
