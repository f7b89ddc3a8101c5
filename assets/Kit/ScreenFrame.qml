import QtQuick
import Billiards

// A page that fills the canvas: the hall, a header with the title and a back button, and its children below that.
// `headerItems` line up at the header's right.
Node {
    id: root

    property alias titleTerm: heading.term
    property alias closable: closeButton.visible
    property alias headerItems: extras.data
    readonly property alias title: heading
    readonly property alias closeButton: closeButton
    default property alias content: body.data

    signal closeClicked

    width: parent.width
    height: parent.height

    Blocker {
        anchors.fill: parent
    }
    Backdrop {
        color: "#7f8f98"
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
    }
    HeaderBar {
        // Right-to-left readers find the way back on the right, pointing outwards, and the extras on the left.
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true

        CloseButton {
            id: closeButton
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            radius: Theme.radius
            icon: Reading.rightToLeft ? "Art/Icons/arrow_right" : "Art/Icons/arrow_left"
            iconSize: 36
            onClicked: root.closeClicked()
        }
        KitHeading {
            id: heading
            anchors.left: closeButton.visible ? closeButton.right : parent.left
            anchors.leftMargin: closeButton.visible ? 20 : Theme.margin + Theme.gap
            anchors.right: extras.left
            anchors.rightMargin: Theme.gap
            height: parent.height
            align: Text.AlignLeft
        }
        KitRow {
            id: extras
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
