import QtQuick
import Billiards

// Opens the chat for `player`, from under the HUD's left corner.
ChatButton {
    id: root
    x: 14
    y: 88
    width: 64
    height: 64
    KitIconButton {
        objectName: "chat"
        anchors.fill: parent
        icon: "Art/Icons/chat"
        onClicked: root.OnClick()
    }
}
