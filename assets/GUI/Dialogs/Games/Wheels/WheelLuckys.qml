import QtQuick
import Billiards

WheelDialog {
    id: root
    panel: frame
    tranCircleParent: prizes
    tranXCircleParent: multipliers
    circle: prizes.circle
    xCircle: multipliers.circle
    txtTimer: timer.label
    txtSpin: spin.label
    txtSpinNow: invitation
    canSpinNow: ribbon
    collect: collectPanel
    buttons: [spin, frame.closeButton]

    ScreenFrame {
        id: frame
        titleTerm: "Feature/LUCKYSPIN_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        headerItems: [
            KitAmount {
                boosterType: Booster.COIN
                followsProfile: true
            },
            KitAmount {
                boosterType: Booster.CASH
                followsProfile: true
                icon: "Art/Icons/cash"
            }
        ]

        Item {
            anchors.centerIn: parent
            width: 1040
            height: 580

            Rays {
                x: -130
                y: -120
                width: 840
                height: 840
            }
            Item {
                y: 10
                width: 580
                height: 580
                WheelFace {
                    id: prizes
                    excited: root.onSpin
                }
            }
            Item {
                x: 700
                y: 6
                width: 290
                height: 290
                WheelFace {
                    id: multipliers
                    mini: true
                    excited: root.onSpin
                }
            }
            KitPanel {
                id: ribbon
                x: 650
                y: 318
                width: 390
                height: 84
                tint: Qt.darker(root.free ? Theme.green : Theme.purple, 1.4)
                highlighted: true
                KitLabel {
                    id: invitation
                    anchors.fill: parent
                    anchors.margins: 10
                    wrap: true
                }
            }
            KitButton {
                id: spin
                objectName: "spin"
                visible: !collectPanel.visible
                x: 705
                y: 422
                width: 280
                height: 84
                fontSize: 38
                tone: root.costsVideo ? Button.Gold : Button.Green
                icon: root.costsVideo ? "Art/Icons/video" : ""
                onClicked: root.ClickSpin()
            }
            // The free spin's name, then its clock, from the side a reader starts from.
            Item {
                x: 690
                y: 526
                width: 310
                height: 44
                LayoutMirroring.enabled: Reading.rightToLeft
                LayoutMirroring.childrenInherit: true

                KitLabel {
                    objectName: "freeSpinName"
                    anchors.left: parent.left
                    width: 110
                    height: parent.height
                    term: "Feature/LUCKYSPIN_FREE_SPIN"
                }
                KitChip {
                    id: timer
                    objectName: "freeSpinClock"
                    anchors.right: parent.right
                    width: 190
                    icon: "Art/Icons/clock"
                }
            }

            WheelCollect {
                id: collectPanel
                x: 40
                y: 452
                width: strip.width
                height: strip.height
                visible: false
                banner: strip
                booster: strip.prize
                txtValue: strip.total
                btCollect: strip.button
                fxMutiple: strip.bonusSparks
                fxCollect: strip.buttonSparks
                imgX: digit

                CollectBanner {
                    id: strip
                    onCollectClicked: collectPanel.OnClickCollect()

                    KitHeading {
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        width: 50
                        height: parent.height
                        text: "×"
                        fontSize: 60
                    }
                    Item {
                        anchors.left: parent.left
                        anchors.leftMargin: 110
                        y: 20
                        width: 100
                        height: 100
                        Picture {
                            id: digit
                            width: 100
                            height: 100
                        }
                    }
                }
            }
        }
    }
}
