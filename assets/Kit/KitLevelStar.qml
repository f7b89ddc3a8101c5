import QtQuick
import Billiards

// A level on its star.
Picture {
    id: root
    readonly property alias label: number
    width: 56
    height: width
    sprite: "Art/Icons/star"
    KitLabel {
        id: number
        x: root.width * 0.24
        y: root.height * 0.31
        width: root.width * 0.52
        height: root.height * 0.48
        fontSize: root.height * 0.38
        weight: Font.Black
        color: Theme.ink
        shadow: false
    }
}
