import QtQuick
import Billiards
import "../ShopV2"

DealShopDialogs {
    id: root
    panel: frame
    readyItems: [small, medium, large]
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 760
        height: 510
        titleTerm: "Feature/SHOP_DEALS"
        onCloseClicked: root.ClickCloseDialog()
        KitRow {
            anchors.centerIn: parent
            CoinCard {
                id: small
            }
            CoinCard {
                id: medium
            }
            CoinCard {
                id: large
            }
        }
    }
}
