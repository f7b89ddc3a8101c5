import QtQuick
import Billiards

// One statistic of a cue: its icon and name, its bar, and behind that the bar of the cue's top level.
Item {
    id: root

    // "power", "aim", "spin" or "time".
    property string stat
    property real nameWidth: 62
    readonly property alias front: now
    readonly property alias back: top

    Picture {
        id: symbol
        width: parent.height
        height: width
        sprite: "Art/Icons/" + root.stat
    }
    KitLabel {
        id: name
        x: symbol.width + 6
        width: root.nameWidth
        height: parent.height
        align: Text.AlignLeft
        fontSize: root.height * 0.68
        term: "Feature/CUE_STAT_" + root.stat.toUpperCase()
    }
    KitBar {
        id: top
        x: name.x + name.width + 4
        y: root.height * 0.16
        width: root.width - x
        height: root.height * 0.68
        barColor: Theme.panelLight
        fillAmount: 0

        KitBar {
            id: now
            anchors.fill: parent
            track: false
            barColor: Theme.gold
        }
    }
}
