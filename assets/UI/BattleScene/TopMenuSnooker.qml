import QtQuick
import Billiards

TopMenuSnooker {
    anchors.fill: parent
    players: [first, second]
    txtScore: plaque.scoreLabel

    component SnookerSeat: SnookerPlayer {
        id: seat
        property alias mirrored: look.mirrored
        width: look.width
        height: look.height
        panel: look
        txtNickName: look.nameLabel
        imgAvatar: look.avatar
        imgBorder: look.avatarBorder
        canvasGroup: look
        txtLevel: look.levelLabel
        timer: look.timer
        txtPoint: points

        SeatPanel {
            id: look
            visible: false
            ballCount: 0
            onAvatarClicked: seat.ClickPlayer()

            KitHeading {
                id: points
                anchors.fill: parent
                align: look.mirrored ? Text.AlignLeft : Text.AlignRight
            }
        }
    }

    HudRow {
        SnookerSeat {
            id: first
        }
        ScorePlaque {
            id: plaque
        }
        SnookerSeat {
            id: second
            mirrored: true
        }
    }
}
