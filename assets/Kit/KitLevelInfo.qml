import QtQuick
import Billiards

// The bubble under a KitLevel, to be handed to it as `levelInfo`.
LevelInfoDialog {
    txtTitle: progress
    nxtLevelGifts: [first, second, third, fourth]
    width: 360
    height: 190
    transformOrigin: Item.Top
    visible: false

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -9
        width: 20
        height: 20
        rotation: 45
        color: Theme.gold
    }
    KitPanel {
        anchors.fill: parent
        highlighted: true
    }
    Column {
        anchors.centerIn: parent
        spacing: 4

        KitHeading {
            id: progress
            width: 330
            fontSize: Theme.fontLarge
        }
        KitLabel {
            width: 330
            term: "Feature/LEVELINFO_NEXT_REWARDS"
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            spacing: 6

            KitLevelGift {
                id: first
            }
            KitLevelGift {
                id: second
            }
            KitLevelGift {
                id: third
            }
            KitLevelGift {
                id: fourth
            }
        }
    }
}
