import QtQuick
import Billiards

// A sunken area.
Node {
    property alias radius: hollow.radius
    property alias color: hollow.color

    Rectangle {
        id: hollow
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.alpha(Theme.edge, 0.1)
    }
}
