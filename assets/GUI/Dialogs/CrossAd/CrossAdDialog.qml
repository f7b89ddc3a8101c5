import QtQuick
import Billiards

CrossAdDialog {
    id: root
    panel: frame
    txtName: name
    imgFeature: feature
    goLeft: previous
    goRight: next
    btnMoreGames: more
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 860
        // Without news or buttons, the frame closes round the notice.
        height: root.hasNews || more.visible ? 610 : 480
        titleTerm: "Feature/CROSSADS_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        KitHeading {
            id: name
            width: parent.width
            height: 44
            visible: root.hasNews
        }
        KitWell {
            id: well
            x: 72
            y: root.hasNews ? 54 : 0
            width: parent.width - 144
            height: 360
            Spinner {
                anchors.centerIn: parent
                visible: root.hasNews && !feature.sprite
            }
            Picture {
                id: feature
                anchors.fill: parent
                visible: root.hasNews
            }
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                visible: !root.hasNews

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    height: 140
                    sprite: "Art/Icons/news"
                }
                KitLabel {
                    width: well.width - 2 * Theme.margin
                    height: 40
                    color: Theme.textSoft
                    term: "Feature/CROSSADS_NO_NEWS"
                }
            }
        }
        KitIconButton {
            id: previous
            anchors.verticalCenter: well.verticalCenter
            visible: root.hasNews
            icon: "Art/Icons/arrow_left"
            onClicked: root.OnClickNavigate(-1)
        }
        KitIconButton {
            id: next
            anchors.verticalCenter: well.verticalCenter
            visible: root.hasNews
            anchors.right: parent.right
            icon: "Art/Icons/arrow_right"
            onClicked: root.OnClickNavigate(1)
        }
        KitRow {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            KitButton {
                id: more
                width: 240
                tone: Button.Blue
                term: "Feature/CROSSADS_MORE"
                onClicked: root.OnClickMoreGame()
            }
            KitButton {
                objectName: "getGame"
                width: 240
                visible: root.hasNews
                term: "Feature/CROSSADS_GET"
                onClicked: root.OnClickGame()
            }
        }
    }
}
