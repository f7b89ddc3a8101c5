import QtQuick
import Billiards

CallPocket {
    id: root

    width: 96
    height: 96
    ring: mark

    Picture {
        id: mark
        anchors.centerIn: parent
        width: 80
        height: 80
        sprite: "Art/Controls/pocket_ring"

        Picture {
            id: ripple
            anchors.fill: parent
            sprite: mark.sprite
            color: mark.color
            opacity: 1.5 - scale

            NumberAnimation on scale  {
                running: root.visible
                loops: Animation.Infinite
                from: 0.8
                to: 1.5
                duration: 1100
            }
        }
    }
}
