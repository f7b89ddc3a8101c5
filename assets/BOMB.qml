import QtQuick
import Billiards
import "Table"

BombBall {
    objectName: "Bomb ball " + ballID
    ballType: BallType.BOMB
    txtTick: tick
    bombEffect: "Table/BombEffect"

    BallSkin {
        color: "#1a1a1e"
    }
    KitLabel {
        id: tick
        x: -width / 2
        y: -height / 2
        width: 24
        height: 24
        fontSize: Theme.fontSmall
        weight: Font.Black
        color: Theme.orange
    }
}
