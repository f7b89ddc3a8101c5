import QtQuick
import Billiards

// A pack of the deal: its coins, its picture, its VIP points and its price beside the one it was.
DealShopItem {
    id: root
    width: 216
    height: 384
    txtValue: amount
    txtMoney: buy.label
    txtOldMoney: was
    imgIcons: [goods]
    txtVPValue: points.label

    KitPanel {
        anchors.fill: parent
        radius: 20
        tint: Qt.darker(Theme.blue, 1.35)
    }
    TextCurrency {
        id: amount
        x: 10
        y: 18
        width: parent.width - 20
        height: 44
        txtValue: coins.label
        imgIcon: coins.picture
        KitChip {
            id: coins
            anchors.fill: parent
            icon: "Art/Icons/coin"
        }
    }
    Picture {
        anchors.centerIn: goods
        width: 200
        height: 200
        sprite: "Art/Effects/rays"
        color: Theme.alpha(Theme.text, 0.25)
    }
    Picture {
        id: goods
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: amount.bottom
        anchors.bottom: points.top
        anchors.margins: 6
        width: 170
    }
    KitChip {
        id: points
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: was.top
        anchors.bottomMargin: 6
        width: 120
        height: 34
        icon: "Art/Icons/vip_points"
    }
    KitLabel {
        id: was
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: buy.top
        anchors.bottomMargin: 4
        width: 120
        height: 26
        fontSize: Theme.fontSmall
        color: Theme.textSoft
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.implicitWidth)
            height: 2
            color: Theme.red
        }
    }
    KitButton {
        id: buy
        objectName: "buyCoins"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        width: parent.width - 28
        onClicked: root.ClickBuy()
    }
}
