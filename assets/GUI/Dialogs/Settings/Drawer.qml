import QtQuick
import Billiards

// A panel as high as the screen. It reaches past the right edge, so that an overshoot shows no gap.
Blocker {
    id: root

    property alias titleTerm: heading.term
    property alias closeIcon: closeButton.icon
    default property alias content: column.data

    signal closeClicked

    width: parent.width
    height: parent.height

    Rectangle {
        width: parent.width + 80
        height: parent.height
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.deep
            }
        }

        HeaderBar {
        }
    }
    BrassTrim {
        width: 4
        height: parent.height
    }
    KitHeading {
        id: heading
        x: Theme.margin
        width: closeButton.x - x - Theme.gap
        height: 80
        align: Text.AlignLeft
    }
    CloseButton {
        id: closeButton
        x: parent.width - width - 16
        y: 11
        onClicked: root.closeClicked()
    }
    KitColumn {
        id: column
        y: 104
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
