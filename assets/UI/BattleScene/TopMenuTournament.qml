import QtQuick
import Billiards

TopMenuTournament {
    anchors.fill: parent
    players: [user, bot]
    txtMatch: round

    HudRow {
        HumanSeat {
            id: user
        }
        HudPlaque {
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -4
                width: 44
                height: 44
                sprite: "Art/Tournament/cup"
            }
            KitHeading {
                id: round
                anchors.bottom: parent.bottom
                width: parent.width
                height: 28
                fontSize: Theme.fontBody
            }
        }
        BotSeat {
            id: bot
            mirrored: true
        }
    }
    SeatChatButton {
        player: user
    }
}
