import QtQuick
import Billiards

// A cool face whose glasses catch the light.
EmojiFace {
    id: root
    glyph: "😎"
    motion: "sway"
    period: 1600

    // A four-pointed glint on the left lens, at its brightest halfway through the loop.
    Item {
        x: root.width * 0.3 - width / 2
        y: root.height * 0.4 - height / 2
        width: 18
        height: 18
        opacity: Math.max(0, -Math.cos(2 * Math.PI * root.phase))
        scale: 0.5 + 0.5 * opacity

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 3
            radius: 1.5
        }
        Rectangle {
            anchors.centerIn: parent
            width: 3
            height: parent.height
            radius: 1.5
        }
    }
}
