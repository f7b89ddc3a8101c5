import QtQuick
import Billiards

ChampionStreakItem {
    txtMatchWin: wins
    txtPoint: points.label
    width: parent.width
    height: 62

    KitPanel {
        anchors.fill: parent
    }
    KitLabel {
        id: wins
        x: 16
        width: 110
        height: parent.height
        align: Text.AlignLeft
        fontSize: Theme.fontLarge
    }
    KitChip {
        id: points
        x: parent.width - width - 12
        y: 9
        width: 140
        icon: "Art/Icons/crown"
    }
}
