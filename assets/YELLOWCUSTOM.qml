import QtQuick
import Billiards
import "Table"

PoolBall {
    objectName: "Yellow ball " + ballID
    ballType: BallType.YELLOWCUSTOM

    BallSkin {
        color: "#f7c21a"
    }
}
