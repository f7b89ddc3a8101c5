import QtQuick
import Billiards
import "Table"

PoolBall {
    objectName: "Blue ball " + ballID
    ballType: BallType.BLUECUSTOM

    BallSkin {
        color: "#1f6fe0"
    }
}
