import QtQuick
import Billiards

LeaderBoardItem {
    txtName: name
    imgIcon: icon.picture
    txtNum: number
    txtScore: score
    width: 580
    height: 68

    KitPanel {
        anchors.fill: parent
        tint: Theme.panel
    }
    KitLabel {
        id: number
        x: 8
        width: 76
        height: parent.height
        fontSize: Theme.fontLarge
        weight: Font.Black
        color: Theme.textSoft
    }
    KitAvatar {
        id: icon
        x: 92
        y: 4
        width: 60
        followsProfile: false
    }
    KitLabel {
        id: name
        x: 166
        width: score.x - x - Theme.gap
        height: parent.height
        align: Text.AlignLeft
        fontSize: Theme.fontLarge
        clip: true
    }
    KitLabel {
        id: score
        x: parent.width - width - Theme.margin
        width: 150
        height: parent.height
        align: Text.AlignRight
        fontSize: 28
        weight: Font.Black
        color: Theme.gold
    }
}
