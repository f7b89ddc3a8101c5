import QtQuick
import Billiards

GuideLine {
    id: root

    // Left undrawn at each end, where the line lies under a ball.
    property real startGap: 0
    property real endGap: 0
    readonly property real drawnLength: Math.max(0, width - startGap - endGap)

    height: 20
    glow: halo
    outline: core

    Node {
        id: halo
        x: root.startGap
        width: root.drawnLength
        height: root.height

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop {
                    position: 0.1
                    color: "#00ffffff"
                }
                GradientStop {
                    position: 0.5
                    color: "#90ffffff"
                }
                GradientStop {
                    position: 0.9
                    color: "#00ffffff"
                }
            }
        }
    }
    Node {
        id: core
        anchors.fill: halo

        Rectangle {
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            width: parent.width
            height: 4
            antialiasing: true
            color: "#7006202a"
        }
        Rectangle {
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            width: parent.width
            height: 2
            antialiasing: true
        }
    }
}
