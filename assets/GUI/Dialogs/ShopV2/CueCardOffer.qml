import QtQuick
import Billiards

ShopCardV2Item {
    id: root
    width: 232
    height: 420
    card: paper
    txtCueName: name
    txtLevel: level
    cueStats: stats
    imgCardFill: bar
    txtCardCount: bar.label
    goLock: lock
    imgArrow: arrow
    sprArrow: ["Art/Icons/cue_card", "Art/Icons/arrow_up"]
    txtCoin: buy.label
    tranBuy: buy
    tranMax: soldOut
    btFree: free
    btWatch: watch
    component Action: KitButton {
        x: 14
        y: 346
        width: root.width - 28
    }
    KitPanel {
        anchors.fill: parent
        radius: 20
    }
    KitHeading {
        id: name
        x: 10
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 24
        width: parent.width - 20
        fontSize: Theme.fontBody
    }
    KitCard {
        id: paper
        x: 18
        y: 44
        width: 110
    }
    Picture {
        id: lock
        x: 152
        y: 76
        width: 48
        height: 48
        sprite: "Art/Icons/lock"
    }
    Picture {
        id: arrow
        anchors.fill: lock
        sprite: root.sprArrow[0]
        color: sprite === root.sprArrow[1] ? Theme.textGood : "white"
    }
    KitLabel {
        id: level
        x: 134
        y: 126
        width: 88
        height: 44
        wrap: true
        fontSize: Theme.fontSmall
    }
    KitBar {
        id: bar
        x: 14
        y: 206
        width: parent.width - 28
        barColor: Theme.blue
    }
    KitCueStats {
        id: stats
        x: 14
        y: 240
        width: parent.width - 28
        height: 100
        nameWidth: 54
    }
    Action {
        id: buy
        objectName: "buyCard"
        icon: "Art/Icons/coin"
        onClicked: root.ClickBuy()
    }
    Action {
        id: free
        objectName: "freeCard"
        tone: Button.Gold
        term: "Feature/SHOP_FREE"
        onClicked: root.OnClickFree()
    }
    Action {
        id: watch
        objectName: "watchCard"
        tone: Button.Blue
        icon: "Art/Icons/video"
        term: "Commons/TITLE_WATCH"
        onClicked: root.OnClickWatch()
    }
    KitLabel {
        id: soldOut
        x: 14
        y: 346
        width: root.width - 28
        height: 60
        color: Theme.textSoft
        term: "Feature/SHOP_SOLD_OUT"
    }
}
