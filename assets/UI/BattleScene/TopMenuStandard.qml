import QtQuick
import Billiards

TopMenuStandard {
    anchors.fill: parent
    players: [first, second]
    txtBet: plaque.potLabel
    txtScore: plaque.lowerLabel

    HudRow {
        HumanSeat {
            id: first
        }
        PotPlaque {
            id: plaque
        }
        HumanSeat {
            id: second
            mirrored: true
        }
    }
}
