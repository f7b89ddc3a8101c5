import QtQuick
import Billiards

// Dims and blocks whatever lies behind a dialog.
Blocker {
    property alias color: dim.color

    anchors.fill: parent

    Rectangle {
        id: dim
        anchors.fill: parent
        color: Theme.scrim
    }
}
