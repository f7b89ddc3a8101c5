import QtQuick
import Billiards

// What every profile card shows. Its children add the avatar, the name and the level, down the reading side.
DialogFrame {
    readonly property alias record: figures
    readonly property alias cue: plate
    readonly property alias flag: country
    readonly property alias coins: purse.label
    readonly property alias tierPicture: badge
    readonly property alias tierName: tier
    width: 1000
    height: 580
    titleTerm: "Feature/PROFILE_TITLE"
    followsReading: true
    Picture {
        id: country
        anchors.left: parent.left
        anchors.leftMargin: 214
        y: 8
        width: 64
        height: 48
    }
    KitChip {
        id: purse
        anchors.left: parent.left
        y: 296
        width: 280
        height: 50
    }
    KitWell {
        anchors.left: parent.left
        y: 362
        width: 280
        height: 106
        LayoutMirroring.enabled: Reading.rightToLeft
        Picture {
            id: badge
            anchors.left: parent.left
            anchors.leftMargin: 10
            y: 13
            width: 80
            height: 80
        }
        KitHeading {
            id: tier
            anchors.left: parent.left
            anchors.leftMargin: 98
            y: 12
            width: 170
            height: 40
            fontSize: Theme.fontLarge
        }
    }
    RecordPanel {
        id: figures
        anchors.left: parent.left
        anchors.leftMargin: 304
        width: 648
    }
    KitCuePlate {
        id: plate
        anchors.left: parent.left
        anchors.leftMargin: 304
        y: 240
        width: 648
        height: 228
        ribbonMargin: 80
    }
}
