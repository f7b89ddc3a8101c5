import QtQuick
import Billiards

VIPBoardDialog {
    id: root
    panel: frame
    readyItems: rows
    imgCurTier: current
    imgNxtTier: next
    txtCurTier: currentName
    txtNxtTier: nextName
    fillProgress: bar
    txtStatus: bar.label
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1048
        height: 660
        titleTerm: "Feature/VIP_TITLE"
        followsReading: true
        onCloseClicked: root.ClickCloseDialog()
        Picture {
            id: current
            objectName: "currentTier"
            anchors.left: parent.left
            anchors.leftMargin: 40
            width: 90
            height: 90
        }
        Picture {
            id: next
            objectName: "nextTier"
            anchors.right: parent.right
            anchors.rightMargin: 40
            width: 90
            height: 90
        }
        KitHeading {
            id: currentName
            anchors.left: parent.left
            anchors.leftMargin: 144
            y: 6
            height: 34
            fontSize: Theme.fontLarge
        }
        KitHeading {
            id: nextName
            anchors.right: parent.right
            anchors.rightMargin: 144
            y: 6
            height: 34
            fontSize: Theme.fontLarge
        }
        KitBar {
            id: bar
            anchors.left: parent.left
            anchors.leftMargin: 144
            y: 46
            width: 712
            height: 34
            barColor: Theme.orange
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 104
            y: 106
            Repeater {
                model: ["POINTS", "SHOP", "WINS", "DAILY", "VIDEOS", "WHEEL"]
                KitLabel {
                    width: 148
                    height: 44
                    wrap: true
                    fontSize: Theme.fontSmall
                    color: Theme.textSoft
                    term: "Feature/VIP_COLUMN_" + modelData
                }
            }
        }
        KitColumn {
            id: rows
            y: 156
            spacing: 6
            Repeater {
                model: 7
                TierRow {
                }
            }
        }
    }
}
