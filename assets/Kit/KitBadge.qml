import QtQuick
import Billiards

// A count, or a mark, on the corner of something that wants attention.
Node {
    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + 14)
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        border.color: Theme.text
        border.width: 2
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.lighter(Theme.red, 1.25)
            }
            GradientStop {
                position: 1
                color: Qt.darker(Theme.red, 1.25)
            }
        }
    }
    KitLabel {
        id: caption
        anchors.centerIn: parent
        text: "!"
        fontSize: Theme.fontSmall
        weight: Font.Black
    }
}
