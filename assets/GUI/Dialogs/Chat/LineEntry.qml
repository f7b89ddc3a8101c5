import QtQuick
import Billiards

ChatContentItem {
    id: root
    width: 190
    height: 56
    txtContent: line.label
    KitButton {
        id: line
        objectName: "chatLine"
        anchors.fill: parent
        tone: Button.Blue
        fontSize: 20
        onClicked: root.OnClick()
    }
}
