import QtQuick
import Billiards

Game777Reel {
    id: root
    width: 170
    height: 220
    clip: true
    panel: strip

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.color: Theme.brassDark
        border.width: 3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.grey
            }
            GradientStop {
                position: 0.3
                color: Theme.text
            }
            GradientStop {
                position: 0.7
                color: Theme.text
            }
            GradientStop {
                position: 1
                color: Theme.grey
            }
        }
    }
    Rays {
        anchors.centerIn: parent
        width: 260
        height: 260
        color: Theme.gold
        visible: root.celebrating
    }
    Node {
        id: strip
        width: root.width
        height: root.height

        // The digits repeat every third place, so the strip can jump back unseen.
        Repeater {
            model: 6
            Picture {
                x: 20
                y: 195 - index * 150
                width: 130
                height: 130
                sprite: "Art/Numbers/" + (1 + (root.digit - 1 + (index + 2) % 3 * 4) % 9)
            }
        }
    }
}
