import QtQuick
import Billiards

// A party face that rocks under falling confetti.
EmojiFace {
    id: root
    glyph: "🥳"
    motion: "sway"
    period: 1200

    Repeater {
        model: [{
                "x": 0.12,
                "color": "#ff5a7a",
                "lag": 0
            }, {
                "x": 0.5,
                "color": "#ffd24a",
                "lag": 0.4
            }, {
                "x": 0.86,
                "color": "#4ad0ff",
                "lag": 0.7
            }]

        Rectangle {
            required property var modelData
            readonly property real fall: (root.phase + modelData.lag) % 1

            x: root.width * modelData.x - width / 2
            y: root.height * (fall * 0.9 - 0.15)
            width: 7
            height: 4
            rotation: 360 * fall + 90 * modelData.lag
            color: modelData.color
            opacity: 1 - fall
        }
    }
}
