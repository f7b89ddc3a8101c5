import QtQuick
import Billiards

// The piggy bank holds nothing to break yet: it shows the empty pig and sends the player on to the free rewards, which
// open as it closes.
PiggyBankDialogs {
    id: root
    panel: frame

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 560
        height: 470
        titleTerm: "Feature/SHOP_PIGGY_BANK"
        onCloseClicked: root.ClickCloseDialog()

        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: chest.verticalCenter
            width: 360
            height: 360
            opacity: 0.7
        }
        Picture {
            id: chest
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 200
            height: 200
            sprite: "Art/Icons/piggy_bank"

            SequentialAnimation on scale  {
                loops: Animation.Infinite
                running: root.visible
                NumberAnimation {
                    from: 1
                    to: 1.04
                    duration: 1200
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    from: 1.04
                    to: 1
                    duration: 1200
                    easing.type: Easing.InOutSine
                }
            }
        }
        KitLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: chest.height + 4
            width: parent.width - 20
            height: 60
            wrap: true
            fontSize: Theme.fontBody
            color: Theme.textSoft
            term: "Feature/PIGGY_BANK_DES"
        }
        KitButton {
            objectName: "freeRewards"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            icon: "Art/Icons/video"
            term: "Feature/HOME_FREE_COINS"
            onClicked: root.ClickCloseDialog()
        }
    }
}
