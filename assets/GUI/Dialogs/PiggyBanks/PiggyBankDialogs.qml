import QtQuick
import Billiards

PiggyBankDialogs {
    id: root
    panel: frame

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 520
        height: 380
        titleTerm: "Feature/SHOP_PIGGY_BANK"
        onCloseClicked: root.ClickCloseDialog()
        Picture {
            anchors.fill: parent
            sprite: "Art/Coins/pile_5"
        }
    }
}
