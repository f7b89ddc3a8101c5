import QtQuick
import Billiards

LeaderboardResultDialog {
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
        titleTerm: "Feature/LEADERBOARD_RESULTS"
        closable: false

        KitPodium {
            id: podium
            anchors.horizontalCenter: parent.horizontalCenter
        }
        KitButton {
            objectName: "claimResult"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
            }
            width: 260
            term: "Feature/LEADERBOARD_CONTINUE"
            onClicked: root.ClickRewardLeaderboard()
        }
    }
}
