import QtQuick
import Billiards

// A player in a bracket: the picture, the level and the name.
Item {
    readonly property alias picture: face
    readonly property alias ownFrame: ring
    readonly property alias level: star.label
    readonly property alias nickname: name

    width: 116
    height: 114

    AvatarPicture {
        id: face
        anchors.centerIn: edging
        width: 66
        height: 66
        sprite: "Art/Tournament/empty_seat"
    }
    Picture {
        id: edging
        anchors.horizontalCenter: parent.horizontalCenter
        width: 84
        height: 84
        sprite: "Art/Borders/plain"
    }
    Node {
        id: ring
        anchors.fill: edging
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 12
            color: "transparent"
            border.color: Theme.textGood
            border.width: 5
        }
    }
    KitLevelStar {
        id: star
        x: 4
        y: 52
        width: 36
        visible: name.visible
    }
    KitLabel {
        id: name
        x: 4
        y: 88
        width: parent.width - 8
        height: 24
        visible: false
        fontSize: 16
    }
}
