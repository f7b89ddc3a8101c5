import QtQuick
import Billiards

// A raised card or list row.
Node {
    id: root

    property color tint: Theme.panelLight
    property bool highlighted: false
    property real radius: Theme.radius

    Rectangle {
        y: 4
        width: parent.width
        height: parent.height
        radius: root.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.color: root.highlighted ? Theme.gold : Qt.tint(root.tint, Theme.edge)
        border.width: root.highlighted ? 3 : 1.5
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.lighter(root.tint, 1.2)
            }
            GradientStop {
                position: 0.15
                color: root.tint
            }
            GradientStop {
                position: 1
                color: Qt.darker(root.tint, 1.55)
            }
        }
    }
}
