import QtQuick
import Billiards

PurchaseSheet {
    id: root
    anchors.fill: parent
    z: Theme.layerStandIn
    txtPrice: price

    Scrim {
    }
    DialogFrame {
        width: 600
        height: 400
        titleTerm: "Commons/STANDIN_STORE_TITLE"
        onCloseClicked: root.Answer(false)

        KitWell {
            id: tag
            width: parent.width
            height: 136

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin

                Picture {
                    width: 96
                    height: 96
                    sprite: "Art/Icons/shop"
                }
                KitHeading {
                    id: price
                    anchors.verticalCenter: parent.verticalCenter
                    fontSize: Theme.fontHuge
                }
            }
        }
        KitLabel {
            anchors.top: tag.bottom
            anchors.bottom: buttons.top
            width: parent.width
            term: "Commons/STANDIN_STORE_TEXT"
            color: Theme.textSoft
            wrap: true
        }
        KitRow {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.margin

            KitButton {
                objectName: "cancelPurchase"
                width: 220
                tone: Button.Blue
                term: "Commons/STANDIN_STORE_CANCEL"
                onClicked: root.Answer(false)
            }
            KitButton {
                objectName: "confirmPurchase"
                width: 220
                term: "Commons/STANDIN_STORE_CONFIRM"
                onClicked: root.Answer(true)
            }
        }
    }
}
