import QtQuick
import Billiards

TopMenuPoolNine {
    anchors.fill: parent
    players: [user, bot]
    txtScore: score
    ballSlots: rack

    component NinePanel: SeatPanel {
        id: look
        visible: false
        width: 320
        ballCount: 0

        KitLabel {
            anchors.fill: parent
            align: look.mirrored ? Text.AlignLeft : Text.AlignRight
            color: Theme.textGood
            term: "Games/HUD_AT_THE_TABLE"
            visible: look.opacity > 0.75
        }
    }

    HudRow {
        PoolNinePlayer {
            id: user
            width: userLook.width
            height: userLook.height
            panel: userLook
            txtNickName: userLook.nameLabel
            imgAvatar: userLook.avatar
            imgBorder: userLook.avatarBorder
            canvasGroup: userLook
            txtLevel: userLook.levelLabel
            timer: userLook.timer
            chatBuble: userLook.bubble

            NinePanel {
                id: userLook
                onAvatarClicked: user.ClickPlayer()
            }
        }
        HudPlaque {
            width: 404

            KitHeading {
                id: score
                y: -2
                width: parent.width
                height: 32
                fontSize: Theme.fontLarge
            }
            BallRow {
                id: rack
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                count: 9
            }
        }
        PoolNinePlayerAI {
            id: bot
            width: botLook.width
            height: botLook.height
            panel: botLook
            txtNickName: botLook.nameLabel
            imgAvatar: botLook.avatar
            imgBorder: botLook.avatarBorder
            canvasGroup: botLook
            txtLevel: botLook.levelLabel
            timer: botLook.timer
            chatBuble: botLook.bubble

            NinePanel {
                id: botLook
                mirrored: true
                onAvatarClicked: bot.ClickPlayer()
            }
        }
    }
    SeatChatButton {
        player: user
    }
}
