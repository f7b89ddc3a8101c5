import QtQuick
import Billiards

// One figure under its caption.
HudPlaque {
    property alias term: caption.term
    readonly property alias label: figure

    KitLabel {
        id: caption
        // Room for the taller scripts, such as Arabic, around the line where a Latin caption sits.
        y: -6
        width: parent.width
        height: 34
        fontSize: Theme.fontSmall
        color: Theme.textSoft
    }
    KitHeading {
        id: figure
        anchors.bottom: parent.bottom
        width: parent.width
        height: 46
        fontSize: 40
    }
}
