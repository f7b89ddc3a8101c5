import QtQuick
import Billiards

TopMenuChampion {
    anchors.fill: parent
    players: [first, second]
    txtPoint: points.label

    HudRow {
        HumanSeat {
            id: first
        }
        FigurePlaque {
            id: points
            term: "Feature/CHAMPION_AT_STAKE"
        }
        BotSeat {
            id: second
            mirrored: true
        }
    }
    SeatChatButton {
        player: first
    }
}
