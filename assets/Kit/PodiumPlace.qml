import QtQuick
import Billiards

// A step of the podium. It stays when nobody stands on it.
Item {
    id: root

    property alias medal: medal.sprite
    property alias tint: step.tint
    property alias stepHeight: step.height
    readonly property alias entry: entry

    width: 210
    height: 350

    KitPanel {
        id: step
        anchors.bottom: parent.bottom
        width: parent.width
        opacity: entry.visible ? 1 : 0.45

        Picture {
            id: medal
            x: 36
            y: 8
            width: 58
            height: 58
            anchors.horizontalCenter: entry.visible ? undefined : parent.horizontalCenter
        }
    }
    LeaderboardResultItem {
        id: entry
        anchors.fill: step
        txtNickname: name
        imgAvatar: avatar.picture
        imgFlag: flag
        txtPoints: points
        txtRank: rank

        KitAvatar {
            id: avatar
            anchors.horizontalCenter: parent.horizontalCenter
            y: -160
            width: 120
            followsProfile: false
        }
        Picture {
            id: flag
            anchors {
                right: avatar.right
                rightMargin: -12
                bottom: avatar.bottom
            }
            width: 42
            height: 36
        }
        KitLabel {
            id: name
            y: -38
            width: parent.width
            height: 34
            weight: Font.Black
            clip: true
        }
        KitHeading {
            id: rank
            x: 100
            y: 8
            width: 76
            height: 58
            fontSize: 40
        }
        KitLabel {
            id: points
            x: 10
            y: 68
            width: parent.width - 20
            height: 34
            fontSize: Theme.fontLarge
            weight: Font.Black
        }
    }
}
