import QtQuick
import Billiards
import "Table"

DemonBall {
    objectName: "Demon ball " + ballID
    ballType: BallType.DEMON

    BallSkin {
        color: "#3d0a14"
        dotted: true
    }
}
