import QtQuick
import Billiards

LessonCard {
    id: root
    property real pull
    titleTerm: "Tutorial/CARD_POWER_TITLE"
    textTerm: "Tutorial/CARD_POWER_TEXT"
    SequentialAnimation on pull  {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation {
            from: 0
            to: 1
            duration: 1300
        }
        NumberAnimation {
            to: 0
            duration: 120
        }
        PauseAnimation {
            duration: 600
        }
    }
    AimSketch {
        x: 540
        y: 120
        reach: 80
    }
    Picture {
        x: 40
        y: 12
        width: 56
        height: 216
        fit: Picture.Stretch
        sprite: "Art/Controls/power_housing"
    }
    Picture {
        x: 42
        y: 20 + 150 * root.pull
        width: 52
        height: 52
        sprite: "Art/Controls/power_grip"
        Picture {
            x: 18
            y: 14
            width: 64
            height: 64
            sprite: "Art/Controls/hand"
        }
    }
}
