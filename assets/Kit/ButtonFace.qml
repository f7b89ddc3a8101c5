import QtQuick
import Billiards

// The glossy slab of a button. Its content rides on the top face, which sinks when pressed.
Item {
    id: root

    property color color: Theme.green
    property bool sunk: false
    property real radius: Theme.radius
    property real depth: 5
    default property alias content: face.data

    Rectangle {
        y: 3
        width: parent.width
        height: parent.height
        radius: root.radius
        color: Theme.shadow
    }
    Rectangle {
        y: face.y
        width: parent.width
        height: parent.height - y
        radius: root.radius
        color: Qt.darker(root.color, 1.9)
    }
    Rectangle {
        id: face
        y: root.sunk ? root.depth - 1 : 0
        width: parent.width
        height: parent.height - root.depth
        radius: root.radius
        border.color: Qt.tint(root.color, "#66ffffff")
        border.width: 1.5
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.tint(root.color, "#55ffffff")
            }
            GradientStop {
                position: 0.48
                color: root.color
            }
            GradientStop {
                position: 0.52
                color: Qt.darker(root.color, 1.1)
            }
            GradientStop {
                position: 1
                color: Qt.darker(root.color, 1.22)
            }
        }
    }
}
