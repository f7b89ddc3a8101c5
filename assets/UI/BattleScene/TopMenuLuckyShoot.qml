import QtQuick
import Billiards

TopMenuLuckyShoot {
    id: root
    anchors.fill: parent
    players: [seat]
    prizes: cells
    panelPlayFree: free
    panelWatchVideo: video

    component Offer: KitButton {
        // On the cloth below the target, wherever the window's shape puts the table.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 215
        width: 320
        height: 70
        visible: false
    }

    HudRow {
        LuckyShootPlayer {
            id: seat
            width: look.width
            height: look.height
            panel: look
            txtNickName: look.nameLabel
            imgAvatar: look.avatar
            imgBorder: look.avatarBorder

            SoloPanel {
                id: look
                onAvatarClicked: seat.ClickPlayer()

                KitLabel {
                    anchors.fill: parent
                    align: Text.AlignLeft
                    color: Theme.gold
                    term: "Feature/MODE_LUCKYSHOT"
                }
            }
        }
        KitLuckyPrizes {
            id: cells
            y: 7
            cell: Qt.size(168, 84)
        }
    }
    Offer {
        id: free
        objectName: "freeShot"
        icon: "Art/Icons/play"
        term: "Games/LUCKYSHOT_PLAY_FREE"
        onClicked: root.ClickPlayFree()
    }
    Offer {
        id: video
        objectName: "anotherShot"
        tone: Button.Blue
        icon: "Art/Icons/video"
        term: "Games/LUCKYSHOT_ANOTHER"
        onClicked: root.ClickWatchVideo()
    }
}
