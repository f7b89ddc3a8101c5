import QtQuick
import Billiards

// What a mission's and an achievement's row share. Its children lie over the place of the prize.
Item {
    id: root

    property MissionItem row
    readonly property alias background: background
    readonly property alias icon: icon
    readonly property alias name: name
    readonly property alias bar: bar
    readonly property alias prize: prize
    readonly property alias go: go
    readonly property alias claim: claim
    readonly property alias unlock: unlock
    readonly property alias done: done
    readonly property alias exchange: exchange
    default property alias content: prizePlace.data

    width: parent.width - 10
    height: 88
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitPanel {
        anchors.fill: parent
        tint: Qt.darker(Theme.panelLight, 1.2)
    }
    KitPanel {
        id: background
        anchors.fill: parent
    }
    Picture {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 6
        width: 76
        height: 76
    }
    KitLabel {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: 104
        y: 10
        width: 410
        height: 34
        align: Text.AlignLeft
        weight: Font.Black
    }
    KitBar {
        id: bar
        anchors.left: parent.left
        anchors.leftMargin: 104
        y: 50
        width: 270
    }
    KitIconButton {
        id: exchange
        objectName: "exchange"
        anchors.left: parent.left
        anchors.leftMargin: 470
        y: 16
        width: 56
        height: 56
        icon: "Art/Icons/refresh"
        visible: false
        onClicked: root.row.ClickChangeMission()
    }
    Item {
        id: prizePlace
        anchors.right: go.left
        anchors.rightMargin: 16
        width: 180
        height: parent.height

        MissionBooster {
            id: prize
            imgBooster: chip.picture
            txtValue: chip.label
            KitChip {
                id: chip
                y: 19
                width: 180
                height: 50
            }
        }
    }
    KitButton {
        id: go
        objectName: "go"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 14
        width: 170
        tone: Button.Blue
        onClicked: root.row.ClickGo()
    }
    KitButton {
        id: claim
        objectName: "claim"
        anchors.fill: go
        term: "Feature/REWARD_CLAIM"
        onClicked: root.row.ClickReward()
    }
    KitButton {
        id: unlock
        objectName: "unlock"
        anchors.fill: go
        tone: Button.Gold
        icon: "Art/Icons/video"
        term: "Feature/MISSION_UNLOCK"
        onClicked: root.row.ClickWatchVideo()
    }
    Picture {
        id: done
        anchors.fill: go
        sprite: "Art/Icons/check"
    }
}
