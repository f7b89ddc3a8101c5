import QtQuick
import Billiards

VideoBonusDialog {
    id: root
    panel: frame
    txtTitle: frame.title
    txtMessage: frame.message
    panelWatchVideo: frame.watchButton
    panelClaim: frame.claimButton
    txtValue: amount
    txtVIPPlusPercent: bonus
    Scrim {
    }
    VideoOfferFrame {
        id: frame
        dialog: root
        titleTerm: "Feature/VIDEOBONUS_TITLE"
        TextCurrency {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 154
            width: 220
            height: 52
            txtValue: chip.label
            KitChip {
                id: chip
                anchors.fill: parent
            }
        }
        KitLabel {
            id: bonus
            y: 210
            width: parent.width
            color: Theme.textGood
        }
    }
}
