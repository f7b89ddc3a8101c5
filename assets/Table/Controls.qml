import QtQuick
import Billiards

// Everything with which a shot is played, laid over the table.
Node {
    id: root

    readonly property FireSlider fireSlider: slider
    readonly property CueControlRotate controlCue: wheel
    readonly property OperateArea cueOperateArea: area
    readonly property BallInHand ballInHand: handle
    readonly property Node panelMask: mask
    readonly property Siding siding: spin
    // On a wide screen the side controls stay within reach of both the table and the thumbs.
    readonly property real sideMargin: 14 + (width - 1280) / 4
    readonly property real tableOffset: 34

    anchors.fill: parent

    OperateArea {
        id: area
        anchors.fill: parent
    }
    Node {
        id: placementArea

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "#38ffffff"
            border {
                color: "white"
                width: 3
            }
        }
    }
    PoolCue {
        anchors.fill: parent
        ballTarget: predictedPoint

        Picture {
            id: predictedPoint
            width: 10
            height: 10
            sprite: "Art/Controls/spin_dot"
            visible: false
        }
        Shortcut {
            sequence: "Z"
            onActivated: predictedPoint.visible = !predictedPoint.visible
        }
    }
    AimingOverlay {
        anchors.fill: parent
    }
    HandHandle {
        id: handle
        sprArea: placementArea
    }
    Repeater {
        model: [PocketIndexes.TopLeft, PocketIndexes.TopCenter, PocketIndexes.TopRight, PocketIndexes.BottomLeft, PocketIndexes.BottomCenter, PocketIndexes.BottomRight]

        PocketRing {
            required property int modelData
            pocketIndexes: modelData
        }
    }
    PowerSlider {
        id: slider
        anchors {
            left: parent.left
            leftMargin: root.sideMargin
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: root.tableOffset
        }
    }
    AimWheel {
        id: wheel
        anchors {
            right: parent.right
            rightMargin: root.sideMargin
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: root.tableOffset + 62
        }
    }
    SpinControl {
        id: spin
        anchors.fill: parent
        buttonCentre: Qt.point(wheel.x + wheel.width / 2, wheel.y - 62)
    }
    Blocker {
        id: mask
        anchors.fill: parent
        visible: false
    }
}
