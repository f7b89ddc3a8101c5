import QtQuick
import Billiards

// A face that huffs steam from its nose.
EmojiFace {
    id: root
    glyph: "😤"
    motion: "pulse"
    period: 1000

    Repeater {
        model: [-1, 1]

        Rectangle {
            required property int modelData

            x: root.width * (0.5 + modelData * (0.18 + 0.3 * root.phase)) - width / 2
            y: root.height * (0.68 + 0.06 * root.phase) - height / 2
            width: 10 + 8 * root.phase
            height: width
            radius: width / 2
            color: "#f2f4f7"
            opacity: 0.9 * (1 - root.phase)
        }
    }
}
