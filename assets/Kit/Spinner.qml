import QtQuick
import Billiards

Picture {
    id: root
    implicitWidth: 64
    implicitHeight: 64
    sprite: "Art/Icons/spinner"
    color: Theme.gold

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
