import QtQuick
import Billiards

ShopBoxV2Item {
    id: root
    width: 310
    height: 384
    imgCoin: face.picture
    txtValue: face.amount
    txtPrice: buy.label
    txtMore: face.bonus
    txtVPValue: face.vipPoints
    panelBestValue: face.bestValue
    panelMostValue: face.mostPopular
    salePanel: face.sale
    txtCashX3: buyThree.label
    txtNum: held.label
    tranOpen: open
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true
    PackFace {
        id: face
        richness: root.richness
        picture.scale: 1.1
        showsPoints: false
    }
    KitButton {
        id: open
        objectName: "openBox"
        x: 14
        y: 218
        width: parent.width - 28
        height: 56
        tone: Button.Gold
        term: "Commons/TITLE_OPEN"
        onClicked: root.OnClickOpen()
        KitBadge {
            id: held
            x: parent.width - 24
            y: -10
        }
    }
    KitLabel {
        x: buy.x
        y: 280
        width: buy.width
        text: "x1"
    }
    KitLabel {
        x: buyThree.x
        y: 280
        width: buy.width
        text: "x3"
    }
    KitButton {
        id: buy
        objectName: "buyBox"
        anchors.left: parent.left
        anchors.leftMargin: 14
        y: 308
        width: 136
        tone: Button.Blue
        icon: "Art/Icons/cash"
        onClicked: root.OnClickBuy(1)
    }
    KitButton {
        id: buyThree
        objectName: "buyThreeBoxes"
        anchors.left: parent.left
        anchors.leftMargin: 160
        y: 308
        width: 136
        tone: Button.Blue
        icon: "Art/Icons/cash"
        onClicked: root.OnClickBuy(3)
    }
}
