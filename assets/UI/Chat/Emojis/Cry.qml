import QtQuick
import Billiards

// A sad face that sheds one tear after another.
EmojiFace {
    id: root
    glyph: "😢"
    motion: "nod"
    period: 1400

    Rectangle {
        x: root.width * 0.66 - width / 2
        y: root.height * (0.5 + 0.4 * root.phase)
        width: 9
        height: 12
        radius: 4.5
        color: "#5ab4ff"
        border.color: "#2a7fd4"
        border.width: 1
        opacity: 1 - root.phase * root.phase
    }
}
