import QtQuick
import Billiards

// The price without the bonus, crossed out.
SalePanel {
    width: 150
    height: 24
    txtOldMoney: was
    txtDiscardMoney: saved
    KitLabel {
        id: was
        width: 76
        height: 24
        fontSize: Theme.fontSmall
        color: Theme.textSoft
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.implicitWidth)
            height: 2
            color: Theme.red
        }
    }
    KitLabel {
        id: saved
        x: 78
        width: 72
        height: 24
        fontSize: Theme.fontSmall
        color: Theme.textGood
    }
}
