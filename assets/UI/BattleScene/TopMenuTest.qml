import QtQuick
import Billiards

TopMenuStandard {
    anchors.fill: parent
    players: [first, second]
    txtBet: plaque.potLabel

    HudRow {
        HumanSeat {
            id: first
        }
        PotPlaque {
            id: plaque
            lowerLabel.term: "Games/HUD_VERSUS"
        }
        HumanSeat {
            id: second
            mirrored: true
        }
    }
}
