import QtQuick
import Billiards

LessonCard {
    titleTerm: "Tutorial/CARD_LINE_TITLE"
    textTerm: "Tutorial/CARD_LINE_TEXT"
    AimSketch {
        x: 170
        y: 150
        reach: 200
    }
    Picture {
        x: 362
        y: 130
        width: 40
        height: 40
        sprite: "Art/Controls/ghost_ball"
    }
    Rectangle {
        x: 416
        y: 128
        width: 200
        height: 4
        transformOrigin: Item.Left
        rotation: -30
        color: Theme.gold
    }
    Picture {
        x: 396
        y: 110
        width: 40
        height: 40
        sprite: "BallsIcon/2"
    }
}
