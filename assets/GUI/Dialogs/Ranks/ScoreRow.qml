import QtQuick
import Billiards

LeaderBoardItem {
    txtName: name
    imgIcon: icon.picture
    txtNum: number
    txtScore: score
    width: 580
    height: 68
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitPanel {
        anchors.fill: parent
        tint: Theme.panel
    }
    KitLabel {
        id: number
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 76
        height: parent.height
        fontSize: Theme.fontLarge
        weight: Font.Black
        color: Theme.textSoft
    }
    KitAvatar {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 92
        y: 4
        width: 60
        followsProfile: false
    }
    KitLabel {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: 166
        anchors.right: score.left
        anchors.rightMargin: Theme.gap
        height: parent.height
        align: Text.AlignLeft
        fontSize: Theme.fontLarge
        clip: true
    }
    KitLabel {
        id: score
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        width: 150
        height: parent.height
        align: Text.AlignRight
        fontSize: 28
        weight: Font.Black
        color: Theme.gold
    }
}
