import QtQuick
import Billiards
import "Table"

SingularityBall {
    objectName: "Shattering ball " + ballID
    ballType: BallType.SINGULARITY
    breakEffect: "Table/ShatterEffect"

    BallSkin {
        color: "#b044f0"
        striped: true
    }
}
