import QtQuick
import Billiards

FireSlider {
    id: root

    width: 112
    height: 420
    dragThreshold: 2
    hiddenX: -200
    panel: body
    panelTutorial: lesson
    sliderButton: button
    imgLine: fullPowerMark

    Node {
        id: body
        // The housing and the power mark under it stand together in the middle of the slider.
        y: (parent.height - height - powerMark.anchors.topMargin - powerMark.height) / 2
        width: 76
        height: 372

        Picture {
            anchors.fill: parent
            sprite: "Art/Controls/power_housing"
        }
        Picture {
            id: scale
            anchors.centerIn: parent
            width: 36
            height: 340
            sprite: "Art/Controls/power_scale"
            color: "#585858"
        }
        Picture {
            anchors.fill: scale
            sprite: scale.sprite
            fillFrom: Picture.Top
            fillAmount: (button.y + 12) / height
        }
        Picture {
            id: powerMark
            anchors {
                horizontalCenter: parent.horizontalCenter
                top: parent.bottom
                topMargin: 4
            }
            width: 40
            height: 40
            sprite: "Art/Icons/power"
        }
        Node {
            id: fullPowerMark
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: 6
            }
            width: 88
            height: 56
            opacity: 0

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#50ffffff"
                border {
                    color: "white"
                    width: 4
                }
            }
        }
        Node {
            anchors.centerIn: parent
            width: parent.width
            height: 320

            Node {
                id: button
                width: parent.width
                height: parent.height

                Picture {
                    y: -20
                    width: 76
                    height: 52
                    scale: root.pressed ? 1.1 : 1
                    sprite: "Art/Controls/power_grip"

                    Behavior on scale  {
                        NumberAnimation {
                            duration: 80
                        }
                    }
                }
            }
        }
        Node {
            id: lesson
            anchors.fill: parent
            visible: false

            Picture {
                x: 24
                width: 84
                height: 84
                visible: !root.pressed
                sprite: "Art/Controls/hand"

                SequentialAnimation on y  {
                    running: lesson.visible
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: 28
                        to: 28
                        duration: 350
                    }
                    NumberAnimation {
                        to: 320
                        duration: 1000
                        easing.type: Easing.InOutQuad
                    }
                    PauseAnimation {
                        duration: 300
                    }
                }
            }
        }
    }
}
