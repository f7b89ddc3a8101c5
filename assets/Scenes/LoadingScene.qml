import QtQuick
import Billiards

BaseScene {
    dialog: dialogs

    Backdrop {
    }
    Logo {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50
    }
    Node {
        id: dialogs
        anchors.fill: parent
    }
}
