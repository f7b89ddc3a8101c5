import QtQuick
import Billiards
import "Table"

JiangYouBall {
    objectName: "Obstacle ball " + ballID
    ballType: BallType.JIANGYOU

    BallSkin {
        color: "#5d6870"
    }
}
