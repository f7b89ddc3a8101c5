import QtQuick
import Billiards

// What can be done with a cosmetic. Code shows one of them: a price for coins or for a video, use, or in use.
Item {
    id: root
    property CosmeticRow row
    readonly property alias offer: offer
    readonly property alias buy: buy
    readonly property alias watch: watch
    readonly property alias use: use
    readonly property alias using: using
    height: 56
    Node {
        id: offer
        anchors.fill: parent
        KitButton {
            id: buy
            objectName: "buyCosmetic"
            anchors.fill: parent
            fontSize: Theme.fontBody
            icon: "Art/Icons/coin"
            onClicked: root.row.ClickBuy()
        }
        KitButton {
            id: watch
            objectName: "watchCosmetic"
            anchors.fill: parent
            visible: false
            fontSize: Theme.fontBody
            tone: Button.Gold
            icon: "Art/Icons/video"
            term: "Commons/TITLE_WATCH"
            onClicked: root.row.ClickBuy()
        }
    }
    KitButton {
        id: use
        objectName: "useCosmetic"
        anchors.fill: parent
        fontSize: Theme.fontBody
        tone: Button.Blue
        term: "Feature/SHOP_TAB_USE"
        onClicked: root.row.OnClickUse()
    }
    KitLabel {
        id: using
        anchors.fill: parent
        color: Theme.textGood
        term: "Commons/TITLE_USING"
    }
}
