import QtQuick
import Billiards
import "Table"

PoolBall {
    objectName: "Red ball " + ballID
    ballType: BallType.REDCUSTOM

    BallSkin {
        color: "#d2231c"
    }
}
