import QtQuick
import Billiards

// Slowly turning light behind a prize.
Picture {
    id: root
    sprite: "Art/Effects/rays"
    color: Theme.alpha(Theme.gold, 0.55)

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
        running: root.visible && root.opacity > 0
    }
}
