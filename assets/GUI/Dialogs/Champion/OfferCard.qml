import QtQuick
import Billiards

ChampionPoint {
    id: root

    property alias button: button
    property bool priced: true
    readonly property alias priceLabel: price.label

    txtPoint: points
    txtMatch: match
    width: 344
    height: 190

    KitPanel {
        anchors.fill: parent
        radius: 20
    }
    KitLabel {
        id: match
        y: 12
        width: parent.width
        height: 30
        color: Theme.textSoft
    }
    KitHeading {
        id: points
        x: 14
        y: 46
        width: parent.width - 28
        height: 52
        fontSize: Theme.fontLarge
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: 10

        KitChip {
            id: price
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            visible: root.priced
        }
        KitButton {
            id: button
            width: root.priced ? 150 : 240
            height: 64
            term: "Feature/CHAMPION_PLAY"
        }
    }
}
