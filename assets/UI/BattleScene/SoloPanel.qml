import QtQuick
import Billiards

// The look of a seat that plays alone: no group to pot, and no level to compare.
SeatPanel {
    width: 350
    visible: false
    mirrored: true
    ballCount: 0
    levelLabel.text: "0"
}
