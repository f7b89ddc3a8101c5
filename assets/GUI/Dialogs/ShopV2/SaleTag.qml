import QtQuick
import Billiards

// The price without the bonus, crossed out, with a glint that passes over it now and then.
SalePanel {
    width: 150
    height: 24
    txtOldMoney: was
    txtDiscardMoney: saved
    effect: shine

    Node {
        id: shine
        anchors.fill: parent
        clip: true
        z: 1

        Rectangle {
            id: glint
            width: 36
            height: parent.height * 2
            y: -parent.height / 2
            rotation: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "transparent"
                }
                GradientStop {
                    position: 0.5
                    color: Theme.alpha("white", 0.45)
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }

            SequentialAnimation on x  {
                loops: Animation.Infinite
                running: shine.visible
                NumberAnimation {
                    from: -60
                    to: 170
                    duration: 900
                    easing.type: Easing.InOutQuad
                }
                PauseAnimation {
                    duration: 2600
                }
            }
        }
    }
    KitLabel {
        id: was
        width: 76
        height: 24
        fontSize: Theme.fontSmall
        color: Theme.textSoft
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.implicitWidth)
            height: 2
            color: Theme.red
        }
    }
    KitLabel {
        id: saved
        x: 78
        width: 72
        height: 24
        fontSize: Theme.fontSmall
        color: Theme.textGood
    }
}
