import QtQuick
import Billiards

ShopV2Item {
    id: root
    width: 216
    height: 384
    imgCoin: face.picture
    txtValue: face.amount
    txtPrice: buy.label
    txtMore: face.bonus
    txtVPValue: face.vipPoints
    panelBestValue: face.bestValue
    panelMostValue: face.mostPopular
    salePanel: face.sale
    property alias priceIcon: buy.icon
    readonly property alias button: buy
    PackFace {
        id: face
        richness: root.richness
    }
    KitButton {
        id: buy
        objectName: root.priceIcon ? "buyCoins" : "buyCash"
        x: 14
        y: 308
        width: parent.width - 28
        onClicked: root.ClickBuy()
    }
}
