import QtQuick
import Billiards
import "Table"

LuckyBall {
    objectName: "Lucky ball " + ballID
    ballType: BallType.LUCKY

    BallSkin {
        color: "#ffc21a"
        dotted: true
    }
}
