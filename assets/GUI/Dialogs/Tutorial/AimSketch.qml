import QtQuick
import Billiards

// A cue and its ball, with the aiming line. It turns about the ball.
Item {
    property alias reach: line.width
    Picture {
        x: -width - 26
        y: -10
        width: 400
        height: 20
        fit: Picture.Stretch
        sprite: "Art/Controls/house_cue"
    }
    Rectangle {
        id: line
        y: -1.5
        width: 280
        height: 3
    }
    Picture {
        x: -20
        y: -20
        width: 40
        height: 40
        sprite: "Art/Controls/spin_ball"
    }
}
