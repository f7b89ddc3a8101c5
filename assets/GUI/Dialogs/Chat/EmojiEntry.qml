import QtQuick
import Billiards

ChatEmojiItem {
    id: root
    width: 89
    height: 89
    tranEmoji: emoji
    Button {
        objectName: "chatEmoji"
        anchors.fill: parent
        onClicked: root.OnClick()
        PressScale {
            KitWell {
                anchors.fill: parent
            }
            Node {
                id: emoji
                anchors.centerIn: parent
                width: 70
                height: 70
            }
        }
    }
}
