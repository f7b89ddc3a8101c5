import QtQuick
import Billiards

CueStatsPanel {
    id: root

    property int columns: 1
    property real nameWidth: 62

    component Line: StatLine {
        width: (root.width - (root.columns - 1) * 20) / root.columns
        height: root.height * root.columns / 4 - 3
        nameWidth: root.nameWidth
    }

    front: [power.front, aim.front, spin.front, time.front]
    back: [power.back, aim.back, spin.back, time.back]
    implicitWidth: 260
    implicitHeight: 108

    Grid {
        columns: root.columns
        columnSpacing: 20
        rowSpacing: 4

        Line {
            id: power
            stat: "power"
        }
        Line {
            id: aim
            stat: "aim"
        }
        Line {
            id: spin
            stat: "spin"
        }
        Line {
            id: time
            stat: "time"
        }
    }
}
