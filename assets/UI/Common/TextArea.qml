import QtQuick
import Billiards

TextArea {
    width: parent?.width ?? 0
    height: parent?.height ?? 0
    z: Theme.layerToast
    panel: toast
    m_Text: message

    Node {
        id: toast
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 55
        height: 52
        opacity: 0

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -16
            anchors.rightMargin: -16
            radius: height / 2
            color: Theme.alpha(Theme.night, 0.9)
            border.color: Theme.brass
            border.width: 2
        }
        KitLabel {
            id: message
            anchors.fill: parent
            fontSize: Theme.fontLarge
        }
    }
}
