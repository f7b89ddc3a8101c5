import QtQuick
import Billiards

// The first three of a board that has ended, over the player's own entry.
Item {
    readonly property alias first: first.entry
    readonly property alias second: second.entry
    readonly property alias third: third.entry
    readonly property alias own: own

    width: 660
    height: 440

    Rays {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 230
        height: 230
    }
    // The second stands on the side a reader starts from, the third on the other.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        LayoutMirroring.enabled: Reading.rightToLeft

        PodiumPlace {
            id: second
            stepHeight: 138
            tint: "#71869a"
            medal: "Art/Icons/medal_silver"
        }
        PodiumPlace {
            id: first
            stepHeight: 166
            tint: Theme.brass
            medal: "Art/Icons/medal_gold"
        }
        PodiumPlace {
            id: third
            stepHeight: 112
            tint: "#9a5f38"
            medal: "Art/Icons/medal_bronze"
        }
    }
    LeaderboardResultItem {
        id: own
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        txtNickname: name
        imgAvatar: avatar.picture
        imgFlag: flag
        txtPoints: points
        txtRank: rank
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true

        KitPanel {
            anchors.fill: parent
            tint: Qt.darker(Theme.green, 1.7)
            highlighted: true
        }
        KitHeading {
            id: rank
            anchors.left: parent.left
            anchors.leftMargin: 10
            width: 96
            height: parent.height
        }
        KitAvatar {
            id: avatar
            anchors.left: parent.left
            anchors.leftMargin: 112
            y: 5
            width: 62
            followsProfile: false
        }
        Picture {
            id: flag
            anchors.left: parent.left
            anchors.leftMargin: 186
            y: 16
            width: 44
            height: 40
        }
        KitLabel {
            id: name
            anchors.left: parent.left
            anchors.leftMargin: 242
            width: 220
            height: parent.height
            align: Text.AlignLeft
            fontSize: Theme.fontLarge
            clip: true
        }
        KitLabel {
            id: points
            anchors.left: parent.left
            anchors.leftMargin: 470
            width: 168
            height: parent.height
            align: Text.AlignRight
            fontSize: 28
            weight: Font.Black
        }
    }
}
