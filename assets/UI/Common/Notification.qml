import QtQuick
import Billiards

Notification {
    width: parent ? parent.width : 0
    height: 100
    z: Theme.layerToast
    panel: banner
    txtMessage: message

    KitPanel {
        id: banner
        width: message.width + 64
        height: 64
        visible: false
        highlighted: true

        KitLabel {
            id: message
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 1100)
            fontSize: Theme.fontLarge
        }
    }
}
