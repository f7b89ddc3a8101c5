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

    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    Picture {
        id: symbol
        anchors.left: parent.left
        width: parent.height
        height: width
        sprite: "Art/Icons/" + root.stat
    }
    KitLabel {
        id: name
        anchors.left: symbol.right
        anchors.leftMargin: 6
        width: root.nameWidth
        height: parent.height
        align: Text.AlignLeft
        fontSize: root.height * 0.68
        term: "Feature/CUE_STAT_" + root.stat.toUpperCase()
    }
    KitBar {
        id: top
        anchors.left: name.right
        anchors.right: parent.right
        anchors.leftMargin: 4
        y: root.height * 0.16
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
