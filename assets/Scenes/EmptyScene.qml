import QtQuick
import Billiards

// A bare stage for dialogs, on which the tests and the gallery open them.
BaseScene {
    dialog: dialogs

    Backdrop {
    }
    Node {
        id: dialogs
        anchors.fill: parent
    }
}
