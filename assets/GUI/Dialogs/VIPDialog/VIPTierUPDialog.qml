import QtQuick
import Billiards

VIPTierUPDialog {
    id: root
    panel: frame
    imgTier: badge
    gParticle: sparks
    btnCloseDialog: done
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 560
        height: 500
        titleTerm: "Feature/VIP_TIER_UP"
        onCloseClicked: root.ClickCloseDialog()
        closable: false
        Rays {
            anchors.centerIn: badge
            width: 340
            height: 340
        }
        Picture {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 220
            height: 220
        }
        KitParticles {
            id: sparks
            anchors.centerIn: badge
            count: 50
            playOnEnable: false
        }
        KitButton {
            id: done
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            term: "Commons/TITLE_CONTINUE"
            onClicked: root.ClickCloseDialog()
        }
    }
}
