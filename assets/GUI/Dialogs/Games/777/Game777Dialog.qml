import QtQuick
import Billiards

Game777Dialog {
    id: root
    panel: frame

    ScreenFrame {
        id: frame
        titleTerm: "Feature/SLOT_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        headerItems: KitAmount {
            boosterType: Booster.COIN
            followsProfile: true
        }

        Rays {
            anchors.centerIn: parent
            width: 1000
            height: 1000
        }
        Game777 {
            id: machine
            anchors.centerIn: parent
            width: 720
            height: 600
            reels: [first, second, third]
            buttons: [spin, payTable, frame.closeButton]
            progress: wait
            txtAmount: win

            Picture {
                anchors.fill: parent
                sprite: "Art/Wheel/slot_cabinet"
            }
            Row {
                x: 93
                y: 170
                spacing: 12
                Reel {
                    id: first
                }
                Reel {
                    id: second
                }
                Reel {
                    id: third
                }
            }
            TextProgress {
                id: wait
                imgProgress: bar
                txtMessage: bar.label
                KitBar {
                    id: bar
                    x: 93
                    y: 424
                    width: 534
                    height: 34
                }
            }
            KitButton {
                id: payTable
                objectName: "payTable"
                x: 93
                y: 476
                height: 76
                tone: Button.Blue
                term: "Feature/SLOT_PAYTABLE"
                onClicked: machine.ClickPaytable()
            }
            KitButton {
                id: spin
                objectName: "spin"
                x: 309
                y: 476
                width: 318
                height: 76
                fontSize: 38
                term: "Feature/LUCKYSPIN_BTN_SPIN"
                onClicked: machine.ClickSpin()
            }
            KitHeading {
                id: win
                x: 200
                width: 320
                height: 90
                fontSize: 68
                color: Theme.gold
                visible: false
                KitPanel {
                    anchors.fill: parent
                    z: -1
                    radius: 45
                    tint: Theme.deep
                    highlighted: true
                }
            }
        }
    }
}
