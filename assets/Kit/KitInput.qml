import QtQuick
import Billiards

InputField {
    id: root

    property alias placeholderTerm: placeholder.term

    implicitWidth: 380
    implicitHeight: Theme.buttonHeight
    onVisibleChanged: line.focus = false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.color: line.activeFocus ? Theme.gold : Theme.edge
        border.width: 2
    }
    KitLabel {
        id: placeholder
        anchors.fill: line
        visible: root.text === "" && !line.activeFocus
        color: Theme.grey
    }
    TextInput {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        clip: true
        text: root.text
        maximumLength: root.characterLimit
        color: Theme.text
        selectionColor: Theme.blue
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: Theme.fontLarge
        font.weight: Font.Bold
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.text = text
        onAccepted: root.submitted()
    }
}
