import QtQuick
import Billiards

// The grand box at the top of the day's ladder. Locked, it hints at a gift in a bubble; opened, its lid stands up in a
// ring of light.
VideoBonusBoxAdsItem {
    id: root
    implicitWidth: 150
    implicitHeight: 122
    /// Where the bubble of the hinted gift stands: beside the box, on the side the reader starts from.
    property real bubbleX: Reading.rightToLeft ? width + 10 : -96
    property real bubbleY: 14
    tranOpen: opened
    tranLock: locked
    tranBubble: bubble
    canGift: gift
    imgGift: giftPicture
    sprGifts: ["Art/Coins/pile_5", "Art/Cash/pile_4", "Art/Cards/legendary", "Art/Icons/cue_card", "Art/Icons/vip_points"]

    Node {
        id: opened
        anchors.fill: parent

        Rays {
            anchors.centerIn: parent
            width: 230
            height: 230
        }
        Picture {
            anchors.centerIn: parent
            width: 190
            height: 190
            sprite: "Art/Effects/glow"
            color: Theme.alpha(Theme.goldLight, 0.8)
        }
        Picture {
            anchors.fill: parent
            sprite: "Art/Boxes/box_legendary_lower"
        }
        Picture {
            anchors.fill: parent
            sprite: "Art/Boxes/box_legendary_piece"
        }
        Picture {
            anchors.fill: parent
            sprite: "Art/Boxes/box_legendary_upper"
            transform: [
                Rotation {
                    origin.x: 12
                    origin.y: 58
                    angle: -12
                },
                Translate {
                    y: -10
                }
            ]
        }
    }
    Node {
        id: locked
        anchors.fill: parent

        Picture {
            anchors.fill: parent
            sprite: "Art/Boxes/box_legendary"
        }
        Node {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: 46
            height: 46

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.night
                border.color: Theme.gold
                border.width: 3
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 9
                sprite: "Art/Icons/lock"
            }
        }
    }
    Node {
        id: bubble
        x: root.bubbleX
        y: root.bubbleY
        width: 86
        height: 86

        Rectangle {
            // The bubble points at the box from either side.
            x: bubble.x > root.width / 2 ? -10 : 70
            y: 30
            width: 26
            height: 26
            rotation: 45
            color: Theme.goldLight
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.goldLight
            border.color: Theme.brass
            border.width: 3
        }
        Node {
            id: gift
            anchors.fill: parent

            Picture {
                anchors.fill: parent
                anchors.margins: -8
                sprite: "Art/Effects/glow"
                color: Theme.alpha(Theme.gold, 0.8)
            }
            Picture {
                id: giftPicture
                anchors.fill: parent
                anchors.margins: 12
            }
        }
    }
}
