import QtQuick
import Billiards

// One figure under its caption.
HudPlaque {
    property alias term: caption.term
    readonly property alias label: figure

    KitLabel {
        id: caption
        width: parent.width
        height: 22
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
