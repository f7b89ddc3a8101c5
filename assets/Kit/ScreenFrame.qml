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
        CloseButton {
            id: closeButton
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            radius: Theme.radius
            icon: "Art/Icons/arrow_left"
            iconSize: 36
            onClicked: root.closeClicked()
        }
        KitHeading {
            id: heading
            x: closeButton.x + closeButton.width + 20
            width: extras.x - x - Theme.gap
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
