import QtQuick
import Billiards

// A progress bar, filled by `fillAmount`. With `track` off it can lie over another bar.
Picture {
    id: root

    property color barColor: Theme.green
    property alias track: hollow.visible
    readonly property alias label: caption

    implicitWidth: 240
    implicitHeight: 26
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitWell {
        id: hollow
        anchors.fill: parent
        radius: height / 2
    }
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 2
        y: 2
        width: (root.width - 4) * root.fillAmount
        height: root.height - 4
        radius: height / 2
        visible: width >= 2
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.tint(root.barColor, "#77ffffff")
            }
            GradientStop {
                position: 0.5
                color: root.barColor
            }
            GradientStop {
                position: 1
                color: Qt.darker(root.barColor, 1.3)
            }
        }
    }
    KitLabel {
        id: caption
        anchors.fill: parent
        fontSize: Math.max(Theme.fontTiny, root.height * 0.66)
        weight: Font.Black
    }
}
