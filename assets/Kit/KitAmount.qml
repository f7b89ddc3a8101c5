import QtQuick
import Billiards

// A price or a reward beside its picture. With `boosterType` and `followsProfile` it is the player's balance.
CoinSpriteBooster {
    property alias icon: chip.icon

    imgBooster: chip.picture
    txtValue: chip.label
    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    KitChip {
        id: chip
        anchors.fill: parent
    }
}
