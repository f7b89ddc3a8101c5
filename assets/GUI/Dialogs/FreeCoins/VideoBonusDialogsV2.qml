import QtQuick
import Billiards

VideoBonusDialogV2 {
    id: root
    panel: frame
    tranRewards: steps
    imgFillBar: bar
    btWatch: watch
    tranWait: waiting
    txtWait: waitCaption
    txtTimeWait: waitTime
    txtTimeReset: reset
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1090
        height: 510
        titleTerm: "Feature/VIDEOBONUS_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        KitLabel {
            width: parent.width
            height: 32
            term: "Feature/VIDEOBONUS_TEXT"
        }
        KitRow {
            id: steps
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            spacing: 10
            Repeater {
                model: 8
                LadderStep {
                }
            }
        }
        KitBar {
            id: bar
            y: 240
            width: parent.width
        }
        KitButton {
            id: watch
            objectName: "watchStep"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 288
            width: 280
            height: 70
            icon: "Art/Icons/video"
            term: "Commons/TITLE_WATCH"
            onClicked: root.OnClickWatch()
        }
        KitWell {
            id: waiting
            anchors.fill: watch
            KitLabel {
                id: waitCaption
                y: 4
                width: parent.width
                height: 26
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            KitHeading {
                id: waitTime
                y: 28
                width: parent.width
                height: 38
            }
        }
        KitRow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 372
            spacing: 6
            KitLabel {
                fontSize: Theme.fontSmall
                color: Theme.textSoft
                term: "Feature/VIDEOBONUS_RESET"
            }
            KitLabel {
                id: reset
                fontSize: Theme.fontSmall
            }
        }
    }
}
