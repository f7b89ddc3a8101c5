import QtQuick
import Billiards

// A brass-edged panel with a title and a close button, centred in its dialog. Its children fill the part below the
// title: 24 units in from the sides and the bottom, 88 from the top. The close stands top right, or top left for a
// right-to-left reader. With `followsReading` whatever is anchored to a side below it swaps sides for such a reader too.
Node {
    id: root

    property alias titleTerm: heading.term
    property alias closable: closeButton.visible
    property bool followsReading: false
    readonly property alias title: heading
    readonly property alias closeButton: closeButton
    default property alias content: body.data

    signal closeClicked

    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    implicitWidth: 640
    implicitHeight: 420

    Rectangle {
        anchors.fill: parent
        anchors.margins: -5
        anchors.topMargin: 2
        anchors.bottomMargin: -12
        radius: 30
        color: Theme.shadow
    }
    BrassTrim {
        anchors.fill: parent
        radius: 26
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 22
        border.color: Theme.night
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.lighter(Theme.panelLight, 1.15)
            }
            GradientStop {
                position: 68 / root.height
                color: Theme.panel
            }
            GradientStop {
                position: 69 / root.height
                color: Theme.deep
            }
            GradientStop {
                position: Math.min(0.9, 130 / root.height)
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.deep
            }
        }
    }
    BrassTrim {
        x: 4
        y: 70
        width: parent.width - 8
        height: 3
    }
    KitHeading {
        id: heading
        x: 64
        y: 8
        width: parent.width - 128
        height: 60
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 88
        LayoutMirroring.enabled: root.followsReading && Reading.rightToLeft
        LayoutMirroring.childrenInherit: true
    }
    CloseButton {
        id: closeButton
        x: Reading.rightToLeft ? 10 : parent.width - width - 10
        y: 9
        width: 56
        height: 56
        onClicked: root.closeClicked()
    }
}
