import QtQuick
import Billiards

// Its children scroll. A thin bar shows where a vertical list stands.
ScrollView {
    id: root

    // Lets the mouse wheel move a horizontal list; not for one that lies inside a vertical list.
    property bool wheelScrollsSideways: false
    property alias interactive: flick.interactive
    // Room left after the children of a sideways list, for the one that starts at the right.
    property real endMargin: 0
    default property alias scrolled: holder.data

    flickable: flick
    content: holder

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: holder.width
        contentHeight: holder.height
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        maximumFlickVelocity: 4000

        Node {
            id: holder
            implicitWidth: root.horizontal ? childrenRect.x + childrenRect.width + root.endMargin : root.width
            implicitHeight: root.horizontal ? root.height : childrenRect.y + childrenRect.height
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        enabled: root.wheelScrollsSideways
        onWheel: wheel => flick.flick(12 * (wheel.angleDelta.y || wheel.angleDelta.x), 0)
    }
    Rectangle {
        anchors.right: parent.right
        y: Math.max(0, Math.min(1, flick.visibleArea.yPosition / (1 - flick.visibleArea.heightRatio) || 0)) * (root.height - height)
        width: 4
        height: Math.max(32, flick.visibleArea.heightRatio * root.height)
        radius: 2
        visible: !root.horizontal && holder.height > root.height + 1
        color: Theme.edge
    }
}
