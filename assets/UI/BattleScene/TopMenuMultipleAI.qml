import QtQuick
import Billiards

TopMenuStandard {
    anchors.fill: parent
    players: [user, bot]
    txtBet: plaque.potLabel
    txtScore: plaque.lowerLabel
    HudRow {
        HumanSeat {
            id: user
        }
        PotPlaque {
            id: plaque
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
