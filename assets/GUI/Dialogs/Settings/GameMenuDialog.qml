import QtQuick
import Billiards

GameMenuDialog {
    id: root
    panel: menu
    panelMenu: menu

    component Entry: KitButton {
        width: 190
        height: 72
        tone: Button.Blue
    }

    Scrim {
        color: Theme.alpha(Theme.night, 0.6)
        onTapped: root.ClickClose()
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        width: menu.width
        height: menu.height

        Node {
            id: menu
            width: 860
            height: 196

            Blocker {
                anchors.fill: parent
            }
            DialogFrame {
                width: parent.width
                height: parent.height
                titleTerm: "Games/MENU_PAUSED"
                onCloseClicked: root.ClickClose()

                KitButtonRow {
                    anchors.centerIn: parent
                    spacing: 16

                    Entry {
                        objectName: "leave"
                        tone: Button.Red
                        icon: "Art/Icons/home"
                        term: "Games/MENU_LEAVE"
                        onClicked: root.ClickLeave()
                    }
                    Entry {
                        objectName: "menuCues"
                        icon: "Art/Icons/cue"
                        term: "Games/MENU_CUES"
                        onClicked: root.ClickCue()
                    }
                    Entry {
                        objectName: "menuSettings"
                        icon: "Art/Icons/settings"
                        term: "Games/MENU_SETTINGS"
                        onClicked: root.ClickOption()
                    }
                    Entry {
                        objectName: "resume"
                        tone: Button.Green
                        icon: "Art/Icons/play"
                        term: "Games/MENU_RESUME"
                        onClicked: root.ClickClose()
                    }
                }
            }
        }
    }
}
