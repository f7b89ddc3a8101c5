import QtQuick
import Billiards

LessonCard {
    id: root
    property real swing
    titleTerm: "Tutorial/CARD_AIM_TITLE"
    textTerm: "Tutorial/CARD_AIM_TEXT"
    SequentialAnimation on swing  {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation {
            from: -1
            to: 1
            duration: 1400
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            to: -1
            duration: 1400
            easing.type: Easing.InOutSine
        }
    }
    AimSketch {
        x: 280
        y: 120
        rotation: 16 * root.swing
    }
    Picture {
        x: 470
        y: 110 + 58 * root.swing
        width: 76
        height: 76
        sprite: "Art/Controls/hand"
    }
}
