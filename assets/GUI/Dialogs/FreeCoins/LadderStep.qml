import QtQuick
import Billiards

VideoBonusItem {
    id: root
    width: 120
    height: 176
    imgReward: goods
    txtValue: amount
    tranPar: sparks
    KitPanel {
        anchors.fill: parent
        highlighted: root.current
        tint: root.current ? Qt.darker(Theme.blue, 1.2) : Theme.panelLight
    }
    Picture {
        id: goods
        x: 10
        y: 22
        width: 100
        height: 96
        opacity: root.collected ? 0.35 : 1
    }
    KitLabel {
        id: amount
        x: 6
        y: 128
        width: 108
        height: 34
        weight: Font.Black
    }
    Picture {
        anchors.centerIn: goods
        width: 64
        height: 64
        sprite: "Art/Icons/check"
        color: Theme.textGood
        visible: root.collected
    }
    KitParticles {
        id: sparks
        anchors.centerIn: goods
    }
}
