import QtQuick
import Billiards
import "Table"

AbsorbBall {
    objectName: "Absorbing ball " + ballID
    ballType: BallType.ABSORB

    BallSkin {
        color: "#18c7c0"
        striped: true
    }
}
