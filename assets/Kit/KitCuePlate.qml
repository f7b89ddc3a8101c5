import QtQuick
import Billiards

// A cue on its plate. The statistics lie under it, or with `statsBeside` after it in the reading direction. Given a
// `ribbonMargin`, as on a shop row or a player's profile, the name's ribbon grows by 13 units a letter over that margin;
// otherwise it fits the name.
CueStatUI {
    id: root

    property bool statsBeside: false
    property int ribbonMargin: -1

    txtCueName: name
    imgCue: cue
    imgBgCue: plate
    imgBgName: ribbon
    cueStats: stats
    implicitWidth: 640
    implicitHeight: statsBeside ? 112 : 210
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    Picture {
        id: plate
        anchors.left: parent.left
        width: root.statsBeside ? root.width - stats.width - 16 : root.width
        height: root.statsBeside ? root.height : root.height - stats.height - 14
        fit: Picture.Stretch

        Picture {
            id: ribbon
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 10
            width: root.ribbonMargin >= 0 ? root.ribbonMargin + 13 * name.text.length : Math.max(150, name.implicitWidth + 50)
            height: 36
            fit: Picture.Stretch
        }
        KitLabel {
            id: name
            anchors.centerIn: ribbon
            width: ribbon.width - 16
            fontSize: 20
            weight: Font.Black
        }
        Picture {
            id: cue
            x: 16
            y: parent.height * 0.66 - height / 2
            width: parent.width - 32
            height: width / 20
            fit: Picture.Stretch
        }
    }
    KitCueStats {
        id: stats
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: root.statsBeside ? 240 : root.width
        height: root.statsBeside ? root.height - 2 : 66
        columns: root.statsBeside ? 1 : 2
    }
}
