import QtQuick
import Billiards

TopMenuVsFriend {
    anchors.fill: parent
    players: [first, second]
    txtScore: plaque.scoreLabel

    HudRow {
        HumanSeat {
            id: first
        }
        ScorePlaque {
            id: plaque
        }
        HumanSeat {
            id: second
            mirrored: true
        }
    }
}
