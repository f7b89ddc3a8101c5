import QtQuick
import Billiards

// The bot's seat.
AIPlayer {
    id: root

    property alias mirrored: look.mirrored
    property alias ballCount: look.ballCount

    width: look.width
    height: look.height
    panel: look
    canvasGroup: look
    txtNickName: look.nameLabel
    txtLevel: look.levelLabel
    imgAvatar: look.avatar
    imgBorder: look.avatarBorder
    timer: look.timer
    ballSlots: look.ballRow
    chatBuble: look.bubble

    SeatPanel {
        id: look
        visible: false
        onAvatarClicked: root.ClickPlayer()
    }
}
