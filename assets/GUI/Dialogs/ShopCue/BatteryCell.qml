import QtQuick
import Billiards

// A cell of a stat bar as it falls into place; the bar places it.
Node {
    width: parent ? parent.width / 10 : 0
    height: parent ? parent.height : 0
    opacity: 0

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.textGood
    }
}
