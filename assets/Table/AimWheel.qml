import QtQuick
import Billiards

CueControlRotate {
    id: root

    readonly property int ridgePitch: 11

    width: 112
    height: 316
    dragThreshold: 1
    panel: body

    Node {
        id: body
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 252

        Picture {
            anchors.fill: parent
            sprite: "Art/Controls/wheel_housing"
        }
        Rectangle {
            anchors.centerIn: parent
            width: 36
            height: 220
            clip: true
            color: "#1b2a32"

            Column {
                y: -(root.textureOffset % root.ridgePitch) - root.ridgePitch
                spacing: 4

                Repeater {
                    model: 22

                    Rectangle {
                        width: 36
                        height: root.ridgePitch - 4
                        gradient: Gradient {
                            GradientStop {
                                position: 0
                                color: "#e2edf2"
                            }
                            GradientStop {
                                position: 1
                                color: "#5f7684"
                            }
                        }
                    }
                }
            }
            Picture {
                anchors.fill: parent
                sprite: "Art/Controls/wheel_shading"
            }
        }
        Picture {
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.top
                bottomMargin: 2
            }
            width: 28
            height: 28
            sprite: "Art/Controls/turn_arrow"
            transform: Scale {
                origin.x: 14
                xScale: -1
            }
        }
        Picture {
            anchors {
                horizontalCenter: parent.horizontalCenter
                top: parent.bottom
                topMargin: 2
            }
            width: 28
            height: 28
            sprite: "Art/Controls/turn_arrow"
        }
    }
}
