import QtQuick
import Billiards

// A prize that stands on the event's bar, with its amount on a tag.
EventRewardBooster {
    id: root
    width: 72
    height: 54
    imgBooster: picture
    txtValue: amount
    rectValue: tag
    parCollect: sparks
    tranTick: tick

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 4
        width: 3
        height: 8
        color: Theme.alpha(Theme.goldLight, 0.7)
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: -4
        width: 50
        height: 46
    }
    Node {
        id: tag
        anchors.horizontalCenter: parent.horizontalCenter
        y: amount.y
        height: 18
        Rectangle {
            anchors.fill: parent
            radius: 9
            color: Theme.night
            border.color: Theme.brass
        }
    }
    KitLabel {
        id: amount
        y: 34
        width: parent.width
        height: 18
        fontSize: Theme.fontTiny
        weight: Font.Black
    }
    Picture {
        id: tick
        x: 46
        y: 2
        width: 28
        height: 28
        sprite: "Art/Icons/check"
        visible: false
    }
    KitParticles {
        id: sparks
        anchors.fill: picture
        visible: false
        count: 16
        speed: 120
    }
}
