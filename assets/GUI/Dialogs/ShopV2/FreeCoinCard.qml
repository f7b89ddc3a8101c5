import QtQuick
import Billiards

ShopV2FreeCoinItem {
    id: root
    width: 216
    height: 384
    boosterUI: reward
    tranWatch: watch
    txtTime: wait
    KitPanel {
        anchors.fill: parent
        radius: 20
        tint: Qt.darker(Theme.green, 1.6)
        highlighted: true
    }
    KitHeading {
        x: 10
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 43
        width: parent.width - 20
        term: "Feature/SHOP_FREE"
    }
    CoinSpriteBooster {
        id: reward
        y: 80
        width: parent.width
        height: 200
        imgBooster: goods
        txtValue: amount
        Picture {
            id: goods
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170
            height: 140
        }
        KitHeading {
            id: amount
            y: 150
            width: parent.width
            height: 42
        }
    }
    KitLabel {
        id: wait
        anchors.fill: watch
        fontSize: Theme.fontLarge
    }
    KitButton {
        id: watch
        objectName: "watchFreeCoins"
        x: 14
        y: 308
        width: parent.width - 28
        tone: Button.Blue
        icon: "Art/Icons/video"
        term: "Commons/TITLE_WATCH"
        onClicked: root.OnClickWatch()
    }
}
