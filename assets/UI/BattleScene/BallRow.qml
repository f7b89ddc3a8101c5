import QtQuick
import Billiards

// A row of sunken places for ball icons.
BallSlots {
    id: root

    property int count: 7
    property real ballSize: 36
    property bool mirrored: false

    width: row.width
    height: ballSize

    Row {
        id: row
        spacing: 6
        layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: root.count

            IBallSlot {
                width: root.ballSize
                height: root.ballSize
                imgBall: icon

                KitWell {
                    anchors.fill: parent
                    radius: width / 2
                }
                Picture {
                    id: icon
                    anchors.fill: parent
                    visible: false
                }
            }
        }
    }
}
