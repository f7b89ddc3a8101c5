import QtQuick
import Billiards

AdPanel {
    id: root

    readonly property bool waiting: video && progress < 1

    anchors.fill: parent
    z: Theme.layerStandIn
    txtCountdown: countdown.label

    Scrim {
    }
    DialogFrame {
        width: 720
        height: 520
        titleTerm: "Commons/STANDIN_AD_TITLE"
        closeButton.objectName: "closeAd"
        onCloseClicked: root.Close()

        KitWell {
            width: parent.width
            height: proceed.y - Theme.margin
            clip: true

            Rays {
                anchors.centerIn: camera
                width: 420
                height: 420
            }
            Picture {
                id: camera
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.video ? 36 : 56
                width: 160
                height: 160
                sprite: "Art/Icons/video"
            }
            KitLabel {
                anchors.top: camera.bottom
                anchors.topMargin: Theme.gap
                width: parent.width
                term: "Commons/STANDIN_AD_TEXT"
                color: Theme.textSoft
            }
            KitBar {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.margin
                width: 480
                height: 34
                visible: root.video
                fillAmount: root.progress
                barColor: root.waiting ? Theme.blue : Theme.green
            }
        }
        KitButton {
            id: proceed
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            term: "Commons/STANDIN_AD_CONTINUE"
            interactable: !root.waiting
            onClicked: root.Close()
        }
    }
}
