import QtQuick
import Billiards

// The strip of steps slides within its window to keep the current step in sight; the bar under it runs from the first
// step to the last.
VideoBonusDialogV2 {
    id: root
    panel: frame
    tranRewards: strip
    rightItem: finalBox
    imgFillBar: bar
    btWatch: watch
    tranWait: waiting
    txtWait: waitCaption
    txtTimeWait: waitTime
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1160
        height: 600
        followsReading: true
        titleTerm: "Feature/VIDEOBONUS_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        KitLabel {
            width: parent.width
            height: 32
            term: "Feature/VIDEOBONUS_TEXT"
        }
        KitWell {
            id: window
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 1105
            height: 282
            clip: true
            Node {
                id: strip
                y: 18
                width: 1747
                height: 250
                KitRow {
                    spacing: 21
                    Repeater {
                        model: 8
                        LadderStep {
                        }
                    }
                }
                KitBar {
                    id: bar
                    y: 222
                    width: parent.width
                    height: 24
                    barColor: Theme.gold
                }
            }
        }
        KitButton {
            id: watch
            objectName: "watchStep"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 370
            width: 300
            height: 76
            icon: "Art/Icons/video"
            term: "Commons/TITLE_WATCH"
            onClicked: root.OnClickWatch()
        }
        KitWell {
            id: waiting
            anchors.fill: watch
            KitLabel {
                id: waitCaption
                y: 6
                width: parent.width
                height: 26
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            KitHeading {
                id: waitTime
                y: 32
                width: parent.width
                height: 38
            }
        }
        LadderFinalBox {
            id: finalBox
            objectName: "ladderFinalBox"
            anchors.right: parent.right
            y: 314
        }
    }
}
