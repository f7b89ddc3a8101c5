import QtQuick
import Billiards

// What can be done with a cosmetic. Code shows one of the four.
Item {
    id: root
    property CosmeticItem item
    readonly property alias buy: buy
    readonly property alias watch: watch
    readonly property alias use: use
    readonly property alias using: using
    height: 56
    KitButton {
        id: buy
        objectName: "buyCosmetic"
        anchors.fill: parent
        fontSize: Theme.fontBody
        icon: "Art/Icons/coin"
        onClicked: root.item.ClickBuy()
    }
    KitButton {
        id: watch
        objectName: "watchCosmetic"
        anchors.fill: parent
        fontSize: Theme.fontBody
        tone: Button.Gold
        icon: "Art/Icons/video"
        term: "Commons/TITLE_WATCH"
        onClicked: root.item.ClickBuy()
    }
    KitButton {
        id: use
        objectName: "useCosmetic"
        anchors.fill: parent
        fontSize: Theme.fontBody
        tone: Button.Blue
        term: "Feature/SHOP_TAB_USE"
        onClicked: root.item.OnClickUse()
    }
    KitLabel {
        id: using
        anchors.fill: parent
        color: Theme.textGood
        term: "Commons/TITLE_USING"
    }
}
