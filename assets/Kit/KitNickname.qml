import QtQuick
import Billiards

// The player's nickname. Put it in a Button that calls ClickNickname() where it may be changed.
UserNickname {
    property alias fontSize: name.fontSize
    property alias align: name.align

    nickName: name
    implicitWidth: 200
    implicitHeight: name.implicitHeight

    KitLabel {
        id: name
        anchors.fill: parent
        align: Text.AlignLeft
        weight: Font.Black
    }
}
