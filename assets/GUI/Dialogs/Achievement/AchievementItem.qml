import QtQuick
import Billiards

AchievementItem {
    id: root
    width: 932
    height: 88
    imgBg: look.background
    imgIcon: look.icon
    txtName: look.name
    boosterReward: look.prize
    txtProgress: look.bar.label
    imgProgress: look.bar
    txtPlay: look.go.label
    panelGo: look.go
    panelReward: look.claim
    panelWatchVideo: look.unlock
    panelDone: look.done
    panelChangeMission: look.exchange
    tranStars: stars
    tranPrize: prize
    imgBorder: border

    MissionRow {
        id: look
        row: root

        Button {
            id: prize
            objectName: "prize"
            anchors.fill: parent
            onPressedChanged: pressed ? root.OnShowBubble() : root.OnHideBubble()
            Picture {
                id: border
                anchors.fill: parent
                anchors.margins: 6
            }
        }
    }
    Node {
        id: stars
        x: 384
        y: 48

        Repeater {
            model: 5
            Picture {
                x: index * 29
                width: 28
                height: 28
                sprite: "Art/Icons/star"
                color: Theme.deep
                Picture {
                    width: 28
                    height: 28
                    sprite: "Art/Icons/star"
                }
            }
        }
    }
}
