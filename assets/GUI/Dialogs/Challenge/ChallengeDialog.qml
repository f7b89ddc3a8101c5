import QtQuick
import Billiards

ChallengeDialogs {
    id: root
    panel: frame
    panelChallenge: goals
    panelReward: claim
    txtTimer: timer
    cueStats: prize

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 900
        height: 630
        titleTerm: "Feature/CHALLENGE_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        KitLabel {
            width: parent.width
            height: 30
            term: "Feature/CHALLENGE_DES"
        }
        KitCuePlate {
            id: prize
            y: 40
            width: parent.width
            statsBeside: true
        }
        KitRow {
            id: goals
            anchors.horizontalCenter: parent.horizontalCenter
            y: 168
            spacing: 18
        }
        KitHeading {
            id: timer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 60
            fontSize: Theme.fontLarge
        }
        KitButton {
            id: claim
            objectName: "claim"
            anchors.centerIn: timer
            width: 260
            term: "Feature/REWARD_CLAIM"
            onClicked: root.ClickReward()
        }
    }
}
