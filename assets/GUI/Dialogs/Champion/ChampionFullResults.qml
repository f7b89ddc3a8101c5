import QtQuick
import Billiards

ChampionFullResultsDialog {
    id: root

    panel: frame
    myRank: podium.own
    top1: podium.first
    top2: podium.second
    top3: podium.third
    leaderboard: ranks

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1220
        height: 636
        titleTerm: "Feature/CHAMPION_RESULTS"
        closable: false
        followsReading: true

        KitPodium {
            id: podium
            anchors.left: parent.left
        }
        RankList {
            id: ranks
            anchors {
                fill: parent
                leftMargin: podium.width + Theme.margin
            }
        }
        KitButton {
            objectName: "claimResult"
            anchors {
                horizontalCenter: podium.horizontalCenter
                bottom: parent.bottom
            }
            width: 260
            term: "Feature/LEADERBOARD_CONTINUE"
            onClicked: root.ClickRewardLeaderboard()
        }
    }
}
