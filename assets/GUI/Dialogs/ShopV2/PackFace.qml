import QtQuick
import Billiards

// The look of a pack's card, down to its buttons.
KitPanel {
    id: root
    property int richness: 0
    property bool showsPoints: true
    readonly property alias picture: goods
    readonly property alias amount: amount
    readonly property alias bonus: bonus
    readonly property alias vipPoints: points.label
    readonly property alias bestValue: best
    readonly property alias mostPopular: most
    readonly property alias sale: sale
    anchors.fill: parent
    radius: 20
    tint: [Theme.panelLight, Qt.darker(Theme.blue, 1.35), Qt.darker(Theme.purple, 1.35)][richness]
    component Ribbon: KitPanel {
        property alias term: words.term
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        width: 160
        height: 30
        visible: false
        // Centred on the ribbon at its own height, so that a script with tall lines keeps the full size.
        KitLabel {
            id: words
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 3
            anchors.verticalCenter: parent.verticalCenter
            fontSize: 17
            weight: Font.Black
        }
    }
    Picture {
        anchors.centerIn: goods
        width: 200
        height: 200
        sprite: "Art/Effects/rays"
        color: Theme.alpha(Theme.text, 0.25)
    }
    KitHeading {
        id: amount
        x: 10
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 43
        width: parent.width - 20
        fontSize: 30
    }
    Picture {
        id: goods
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66
        width: 170
        height: 140
    }
    KitLabel {
        id: bonus
        x: 8
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 222
        width: parent.width - 16
        color: Theme.textGood
        weight: Font.Black
    }
    KitChip {
        id: points
        anchors.horizontalCenter: parent.horizontalCenter
        y: 242
        width: 120
        height: 34
        icon: "Art/Icons/vip_points"
        visible: root.showsPoints
    }
    SaleTag {
        id: sale
        anchors.horizontalCenter: parent.horizontalCenter
        y: 280
        visible: false
    }
    Ribbon {
        id: best
        tint: Theme.red
        term: "Feature/SHOP_BEST_VALUE"
    }
    Ribbon {
        id: most
        tint: Theme.orange
        term: "Feature/SHOP_MOST_POPULAR"
    }
}
