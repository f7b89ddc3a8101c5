import QtQuick
import Billiards

TopMenuEvent {
    anchors.fill: parent
    players: [seat]
    txtCueBreak: lives
    bar: prizes

    HudRow {
        EventPlayer {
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
                    term: "Feature/MODE_EVENT"
                }
            }
        }
        HudPlaque {
            width: 590

            KitEventBar {
                id: prizes
                anchors.centerIn: parent
            }
        }
        HudPlaque {
            width: 124

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 54
                sprite: "Art/Icons/heart"
            }
            KitHeading {
                id: lives
                x: 54
                width: 44
                height: parent.height
                fontSize: Theme.fontHuge
            }
        }
    }
}
