import QtQuick
import Billiards

// An amount won or lost that floats up from where it happened.
CoinFX {
    panel: rise
    txtMoney: amount
    width: amount.implicitWidth
    height: amount.implicitHeight

    Node {
        id: rise
        width: parent.width
        height: parent.height
        visible: false

        KitLabel {
            id: amount
            anchors.centerIn: parent
            fontSize: Theme.fontTitle
        }
    }
}
