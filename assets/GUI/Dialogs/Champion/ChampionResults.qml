import QtQuick
import Billiards

ChampionResultDialog {
    id: root

    panel: frame
    myRank: podium.own
    top1: podium.first
    top2: podium.second
    top3: podium.third

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 740
        height: 636
        titleTerm: "Feature/CHAMPION_RESULTS"
        closable: false

        KitPodium {
            id: podium
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Row {
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
            }
            spacing: Theme.margin

            KitButton {
                objectName: "allResults"
                width: 260
                tone: Button.Blue
                term: "Feature/CHAMPION_ALL_RESULTS"
                onClicked: root.ClickAllResult()
            }
            KitButton {
                objectName: "claimResult"
                width: 260
                term: "Feature/LEADERBOARD_CONTINUE"
                onClicked: root.ClickRewardLeaderboard()
            }
        }
    }
}
