import QtQuick
import Billiards

LevelUpDialog {
    id: root
    panel: stage
    bigStar: star
    smallStar: [innerLeft, innerRight, outerLeft, outerRight]
    particleStar: sparks
    txtLevel: number
    title: caption
    giftPanel: gifts
    btnTakeGilf: take

    component SmallStar: Picture {
        property real side

        x: (parent.width - width) / 2 + side
        y: 150 + Math.abs(side) * 0.3 - height / 2
        width: 150 - Math.abs(side) * 0.34
        height: width
        rotation: side / 9
        sprite: "Art/Icons/star"
    }

    Scrim {
    }
    Node {
        id: stage
        anchors.centerIn: parent
        width: 720
        height: 640

        Rays {
            anchors.centerIn: star
            width: 620
            height: 620
        }
        KitHeading {
            width: parent.width
            fontSize: Theme.fontHuge
            term: "Feature/LEVELUP_TITLE"
        }
        SmallStar {
            id: outerLeft
            side: -255
        }
        SmallStar {
            id: outerRight
            side: 255
        }
        SmallStar {
            id: innerLeft
            side: -160
        }
        SmallStar {
            id: innerRight
            side: 160
        }
        Picture {
            id: star
            x: (parent.width - width) / 2
            y: 62
            width: 230
            height: 230
            sprite: "Art/Icons/star"

            KitHeading {
                id: number
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 10
                fontSize: 68
                color: Theme.ink
                shadow: false
            }
        }
        KitParticles {
            id: sparks
            anchors.centerIn: star
            count: 40
            speed: 460
            visible: false
        }
        KitPanel {
            y: 320
            anchors.horizontalCenter: parent.horizontalCenter
            width: 580
            height: 222
            highlighted: true

            KitLabel {
                id: caption
                y: 14
                width: parent.width
                fontSize: Theme.fontLarge
            }
            KitRow {
                id: gifts
                y: 62
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        KitRow {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.margin

            KitButton {
                id: take
                objectName: "take"
                width: 240
                height: 70
                tone: Button.Blue
                term: "Feature/LEVELUP_COLLECT"
                onClicked: root.TakeGift()
            }
            KitButton {
                objectName: "takeDouble"
                width: 280
                height: 70
                icon: "Art/Icons/video"
                term: "Feature/LEVELUP_DOUBLE"
                onClicked: root.TakeGiftX2()
            }
        }
    }
}
