import QtQuick
import Billiards

// A panel as high as the screen, on the side that a reader comes to last. It reaches past that edge, so that an
// overshoot shows no gap.
Blocker {
    id: root

    property alias titleTerm: heading.term
    property alias closeIcon: closeButton.icon
    default property alias content: column.data

    signal closeClicked

    width: parent.width
    height: parent.height
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.left: parent.left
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
        anchors.left: parent.left
        width: 4
        height: parent.height
    }
    KitHeading {
        id: heading
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: closeButton.left
        anchors.rightMargin: Theme.gap
        height: 80
        align: Text.AlignLeft
    }
    CloseButton {
        id: closeButton
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 11
        onClicked: root.closeClicked()
    }
    KitColumn {
        id: column
        y: 104
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
