import QtQuick
import Billiards

LoadingScene {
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
