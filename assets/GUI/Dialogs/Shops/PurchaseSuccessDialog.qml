import QtQuick
import Billiards

PurchaseSuccessDialog {
    id: root
    panel: frame
    value: amount
    gParticle: sparks
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 540
        height: 470
        titleTerm: "Feature/SHOP_THANKS"
        onCloseClicked: root.ClickCloseDialog()
        Rays {
            anchors.centerIn: pile
            width: 300
            height: 300
        }
        Picture {
            id: pile
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 240
            height: 190
            sprite: "Art/Cash/pile_3"
        }
        KitParticles {
            id: sparks
            anchors.centerIn: pile
            width: 240
            height: 190
            count: 40
            playOnEnable: false
        }
        TextCurrency {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210
            width: 240
            height: 60
            txtValue: chip.label
            imgIcon: chip.picture
            KitChip {
                id: chip
                anchors.fill: parent
                icon: "Art/Icons/cash"
            }
        }
        KitButton {
            objectName: "thanks"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            term: "Commons/TITLE_CONTINUE"
            onClicked: root.ClickCloseDialog()
        }
    }
}
