import QtQuick
import Billiards

TopMenuTutorial {
    anchors.fill: parent
    players: [seat]
    panelHand: hand
    txtDesctiption: instruction
    // The lesson shows no seat.
    Item {
        visible: false
        TutorialPlayer {
            id: seat
            panel: look
            txtNickName: look.nameLabel
            imgAvatar: look.avatar
            SeatPanel {
                id: look
            }
        }
    }
    HudRow {
        HudPlaque {
            width: 640
            KitHeading {
                id: instruction
                anchors.fill: parent
                anchors.margins: 10
                wrap: true
                fontSize: 28
                term: "Tutorial/HUD_LESSON"
            }
        }
    }
    Picture {
        id: hand
        width: 90
        height: 90
        sprite: "Art/Controls/hand"
        visible: false
    }
}
