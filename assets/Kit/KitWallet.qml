import QtQuick
import Billiards

// The counter of one of the player's currencies, such as `type: Booster.CASH`. A tap opens the shop unless `opensShop` is off.
UserBoosterTopUI {
    id: root

    property bool opensShop: true

    txtCoin: counter
    implicitWidth: 220
    implicitHeight: 56
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    Button {
        id: button
        objectName: root.type === Booster.CASH ? "cashWallet" : "coinWallet"
        anchors.fill: parent
        interactable: root.opensShop
        onClicked: root.OnClick()

        PressScale {
            TextCurrency {
                id: counter
                anchors.fill: parent
                txtValue: chip.label
                imgIcon: chip.picture

                KitChip {
                    id: chip
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: parent.height - 8
                    icon: root.type === Booster.CASH ? "Art/Icons/cash" : "Art/Icons/coin"
                    label.anchors.rightMargin: root.opensShop ? plus.width + 4 : 14
                }
            }
            ButtonFace {
                id: plus
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: chip.height - 4
                height: width
                color: Theme.green
                visible: root.opensShop

                Picture {
                    anchors.centerIn: parent
                    width: plus.width * 0.58
                    height: width
                    sprite: "Art/Icons/plus"
                }
            }
        }
    }
}
