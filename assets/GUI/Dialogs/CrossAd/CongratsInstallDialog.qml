import QtQuick
import Billiards

CongratsInstallGameDialog {
    id: root
    panel: frame
    txtContent: words
    txtPrize: prize.label
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 600
        height: 390
        titleTerm: "Commons/TITLE_CONGRAT_FULL"
        onCloseClicked: root.ClickCloseDialog()
        closable: false
        KitLabel {
            id: words
            width: parent.width
            height: 100
            wrap: true
        }
        KitChip {
            id: prize
            anchors.horizontalCenter: parent.horizontalCenter
            y: 116
            width: 240
            height: 60
        }
        KitButton {
            objectName: "redeem"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            term: "Feature/SHOP_CLAIM"
            onClicked: root.RedeemPrize()
        }
    }
}
