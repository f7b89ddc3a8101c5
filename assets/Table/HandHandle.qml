import QtQuick
import Billiards

BallInHand {
    id: root

    width: 104
    height: 104
    dragThreshold: 2
    imgHand: glove

    Picture {
        anchors.centerIn: parent
        width: 68
        height: 68
        sprite: "Art/Controls/move_arrows"
        color: glove.color

        SequentialAnimation on scale  {
            running: root.visible && !root.pressed
            loops: Animation.Infinite
            NumberAnimation {
                to: 1.14
                duration: 600
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 1
                duration: 600
                easing.type: Easing.InOutSine
            }
        }
    }
    Picture {
        id: glove
        x: root.width / 2 - 6
        y: root.height / 2 + 4
        width: 50
        height: 50
        rotation: -22
        sprite: "Art/Controls/hand"
    }
}
