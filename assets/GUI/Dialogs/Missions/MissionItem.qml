import QtQuick
import Billiards

MissionItem {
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

    MissionRow {
        id: look
        row: root
        name.width: 356
        bar.width: 340
    }
}
