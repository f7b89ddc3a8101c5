import QtQuick
import Billiards

// The look of a CollectPanel: the prize, what adds to it (its children), the total and the button, from the side a
// reader starts from. Its parts, and the children it is given, stand at fixed places from that side.
Node {
    id: root

    readonly property alias prize: prize
    readonly property alias total: total
    readonly property alias button: button
    readonly property alias bonusSparks: bonusSparks
    readonly property alias buttonSparks: buttonSparks
    default property alias content: bonus.data

    signal collectClicked

    width: 960
    height: 140
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitPanel {
        anchors.fill: parent
        radius: 28
        highlighted: true
    }
    Rays {
        anchors.horizontalCenter: prize.horizontalCenter
        y: -40
        width: 190
        height: 190
    }
    CoinSpriteBooster {
        id: prize
        anchors.left: parent.left
        anchors.leftMargin: 30
        width: 150
        height: parent.height
        imgBooster: symbol
        txtValue: amount
        Picture {
            id: symbol
            x: 15
            y: -18
            width: 120
            height: 120
        }
        KitHeading {
            id: amount
            y: 94
            width: parent.width
            height: 38
            color: Theme.text
        }
    }
    Item {
        id: bonus
        anchors.left: parent.left
        anchors.leftMargin: 190
        width: 270
        height: parent.height
        z: 1
    }
    KitParticles {
        id: bonusSparks
        anchors.centerIn: bonus
        visible: false
    }
    KitHeading {
        anchors.left: parent.left
        anchors.leftMargin: 462
        width: 40
        height: parent.height
        text: "="
        fontSize: Theme.fontHuge
    }
    TextCurrency {
        id: total
        anchors.left: parent.left
        anchors.leftMargin: 510
        y: 32
        width: 200
        height: 76
        txtValue: sum
        KitWell {
            anchors.fill: parent
        }
        KitHeading {
            id: sum
            anchors.fill: parent
            anchors.margins: 8
            fontSize: Theme.fontHuge
            color: Theme.gold
        }
    }
    KitButton {
        id: button
        objectName: "collect"
        anchors.left: parent.left
        anchors.leftMargin: 734
        y: 32
        height: 76
        term: "Feature/REWARD_COLLECT"
        onClicked: root.collectClicked()
    }
    KitParticles {
        id: buttonSparks
        anchors.fill: button
        visible: false
        looping: true
        count: 8
        speed: 90
    }
}
