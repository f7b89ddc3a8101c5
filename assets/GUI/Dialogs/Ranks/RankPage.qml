import QtQuick
import Billiards

RankTabContent {
    panelNoData: nothing
    anchors {
        fill: parent
        topMargin: 70
    }
    visible: false

    KitWell {
        id: nothing
        anchors.fill: parent

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -30
            width: 140
            height: 140
            sprite: "Art/Icons/leaderboard"
        }
        KitLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 76
            color: Theme.textSoft
            term: "Feature/LEADERBOARD_EMPTY"
        }
    }
}
