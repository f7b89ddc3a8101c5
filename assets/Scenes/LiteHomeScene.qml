import QtQuick
import Billiards

LiteHomeScene {
    id: root
    dialog: dialogs

    Backdrop {
    }
    KitColumn {
        anchors.centerIn: parent
        spacing: 40

        KitRow {
            spacing: Theme.margin

            ModeCard {
                tint: Qt.darker(Theme.green, 1.5)
                icon: "Art/Icons/ball_8"
                term: "Feature/HOME_TAB_ROOMS"
                onClicked: root.ClickVsBot()
            }
            ModeCard {
                tint: Qt.darker(Theme.purple, 1.2)
                icon: "Art/Icons/trophy"
                term: "Feature/HOME_TAB_TOURNAMENTS"
                onClicked: root.ClickVsTournament()
            }
            ModeCard {
                icon: "Art/Icons/friends"
                term: "Feature/MODE_FRIEND"
                onClicked: root.ClickVsFriend()
            }
            ModeCard {
                tint: Qt.darker(Theme.red, 1.2)
                icon: "Art/Icons/flame"
                term: "Feature/MODE_QUICKFIRE"
                onClicked: root.ClickFancy()
            }
        }
        KitButton {
            tone: Button.Blue
            icon: "Art/Icons/cue"
            term: "Feature/HOME_CUES"
            onClicked: root.ClickShop()
        }
    }
    Node {
        id: dialogs
        anchors.fill: parent
    }
}
