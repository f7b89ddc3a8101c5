import QtQuick
import Billiards

// The look of a room's or a tournament's card.
Button {
    id: root
    readonly property alias nameLabel: name
    readonly property alias feeLabel: fee
    readonly property alias prizeLabel: prize.label
    readonly property alias ruleLabel: rule
    readonly property alias noteLabel: note
    readonly property alias ribbon: ribbon
    readonly property alias scenery: scenery
    readonly property alias box: box
    readonly property alias challengeMark: mark
    width: 304
    height: 400
    Rectangle {
        y: 10
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.alpha("black", 0.35)
    }
    PressScale {
        Picture {
            id: scenery
            fit: Picture.Cover
            anchors.fill: parent
            color: root.interactable ? "white" : Theme.grey
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.brass
            border.width: 6
        }
        Picture {
            id: ribbon
            x: 8
            y: 10
            width: parent.width - 16
            height: 80
        }
        KitLabel {
            id: name
            anchors.centerIn: ribbon
            anchors.verticalCenterOffset: 2
            width: 200
            fontSize: Theme.fontLarge
            weight: Font.Black
        }
        KitLabel {
            id: note
            y: 86
            width: parent.width
            height: 26
            fontSize: 20
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -32
            width: 96
            height: 96
            sprite: "Art/Icons/lock"
            visible: !root.interactable
        }
        Picture {
            id: mark
            x: 16
            y: 104
            width: 56
            height: 56
            sprite: "Art/Icons/target"
            visible: false
        }
        KitWell {
            x: 16
            y: 248
            width: parent.width - 32
            height: 136
            KitLabel {
                x: 14
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: 15
                width: 180
                term: "Games/ROOM_TITLE_PRIZE"
                fontSize: 16
                color: Theme.textSoft
            }
            KitChip {
                id: prize
                x: 10
                y: 24
                width: 184
                height: 46
                label.color: Theme.gold
            }
            GameRoomBooster {
                id: box
                x: 200
                y: 4
                width: 64
                height: 64
                imgBooster: boxPicture
                txtValue: boxCount
                Picture {
                    id: boxPicture
                    anchors.fill: parent
                }
                KitLabel {
                    id: boxCount
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    fontSize: Theme.fontSmall
                    weight: Font.Black
                }
            }
            KitLabel {
                id: fee
                x: 8
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: 89
                width: parent.width - 16
            }
            KitLabel {
                id: rule
                x: 8
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: 116
                width: parent.width - 16
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
        }
    }
}
