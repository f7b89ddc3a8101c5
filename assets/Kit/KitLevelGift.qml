import QtQuick
import Billiards

// One gift of a level: its picture over its amount.
LevelUpGiftCommon {
    id: root

    imgBooster: symbol
    gCoinImage: coins
    txtValue: amount
    implicitWidth: 78
    implicitHeight: width * 1.25

    KitWell {
        anchors.fill: parent
    }
    Picture {
        id: symbol
        x: root.width * 0.08
        y: x
        width: root.width - 2 * x
        height: width
    }
    Picture {
        id: coins
        anchors.fill: symbol
        sprite: "Art/Coins/pile_2"
    }
    KitLabel {
        id: amount
        anchors {
            left: symbol.left
            right: symbol.right
            top: symbol.bottom
            bottom: parent.bottom
            bottomMargin: 4
        }
        fontSize: root.width * 0.25
        weight: Font.Black
    }
}
