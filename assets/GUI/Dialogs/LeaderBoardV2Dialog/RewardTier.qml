import QtQuick
import Billiards

LeaderBoardInfoRewardItem {
    txtRank: rank
    items: [first, second, third]
    width: 500
    height: 138

    KitPanel {
        anchors.fill: parent
    }
    KitHeading {
        id: rank
        x: 20
        width: 176
        height: parent.height
        align: Text.AlignLeft
        fontSize: 28
    }
    Row {
        anchors {
            right: parent.right
            rightMargin: 16
            verticalCenter: parent.verticalCenter
        }
        spacing: 8

        KitLevelGift {
            id: first
            width: 88
        }
        KitLevelGift {
            id: second
            width: 88
        }
        KitLevelGift {
            id: third
            width: 88
        }
    }
}
