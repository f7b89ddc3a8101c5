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
                // The plaque's whole height: a line of Arabic stands taller than one of Latin at the same size.
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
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
