import QtQuick
import Billiards

OpenBoxV2Dialog {
    id: root
    panel: stage
    goGroupAnimation: opening
    box: chest
    transLand: landing
    statPanel: stock
    txtTapContinue: hint
    goBtnsVideo: videoButtons
    btnReject: reject
    goGroupResult: result
    transContainer: grid
    goBtnClaim: claim
    goBtnCoinX2: twice

    Scrim {
        objectName: "boxStep"
        onTapped: root.OnClickStep()

        Backdrop {
            color: "#4c5a66"
        }
    }
    Node {
        id: stage
        anchors.centerIn: parent
        width: 1280
        height: 720

        Node {
            id: opening
            anchors.fill: parent

            Rays {
                anchors.centerIn: chest
                width: 760
                height: 760
                opacity: chest.opacity
            }
            KitGiftBox {
                id: chest
                x: 130
                y: 290
            }
            OpenBoxStatsPanel {
                id: stock
                x: 830
                y: 199
                width: 400
                height: 322
                // Its parts stand at fixed places from the side a reader starts from.
                LayoutMirroring.enabled: Reading.rightToLeft
                LayoutMirroring.childrenInherit: true
                goGroupCue: cuePart
                txtRarity: rarity
                txtCueName: cueName
                txtLevel: level
                cueStats: stats
                imgFill: cards
                txtCards: cards.label
                imgLockUper: shackle
                imgLockLower: lock
                imgBlueArrow: blueArrow
                imgGreenArrow: greenArrow
                green: Theme.green
                blue: Theme.blue
                goFxBangLock: unlocked
                goGroupBooster: counter
                imgBoosterIcon: counterIcon
                txtBoosterName: counterName
                txtAmount: count

                KitPanel {
                    id: cuePart
                    anchors.fill: parent

                    KitHeading {
                        id: cueName
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        y: 12
                        width: 360
                        height: 44
                        align: Text.AlignLeft
                    }
                    KitLabel {
                        id: rarity
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        y: 58
                        color: Theme.textSoft
                    }
                    KitLabel {
                        id: level
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        y: 58
                        color: Theme.textSoft
                    }
                    KitBar {
                        id: cards
                        anchors.left: parent.left
                        anchors.leftMargin: 60
                        y: 104
                        width: 320
                        height: 38
                        barColor: color
                    }
                    Node {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        y: 95
                        width: 56
                        height: 56

                        Picture {
                            id: lock
                            width: 56
                            height: 56
                            sprite: "Art/Icons/lock_body"
                        }
                        Picture {
                            id: shackle
                            width: 56
                            height: 56
                            sprite: "Art/Icons/lock_shackle"
                        }
                        Picture {
                            id: blueArrow
                            anchors.fill: parent
                            sprite: "Art/Icons/arrow_up"
                            color: Theme.blue
                        }
                        Picture {
                            id: greenArrow
                            anchors.fill: parent
                            sprite: "Art/Icons/arrow_up"
                            color: Theme.textGood
                        }
                        KitParticles {
                            id: unlocked
                            anchors.centerIn: parent
                            playOnEnable: false
                        }
                    }
                    KitCueStats {
                        id: stats
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        y: 168
                        width: 360
                        height: 138
                        nameWidth: 84
                    }
                }
                KitPanel {
                    id: counter
                    anchors.centerIn: parent
                    width: parent.width
                    height: 130

                    Picture {
                        id: counterIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        y: 20
                        width: 90
                        height: 90
                    }
                    KitLabel {
                        id: counterName
                        anchors.left: parent.left
                        anchors.leftMargin: 124
                        y: 20
                        color: Theme.textSoft
                    }
                    KitHeading {
                        id: count
                        anchors.left: parent.left
                        anchors.leftMargin: 124
                        y: 52
                        width: 260
                        height: 58
                        align: Text.AlignLeft
                        fontSize: 44
                    }
                }
            }
            Node {
                id: landing
                x: 680
                y: 360
            }
            KitLabel {
                id: hint
                objectName: "tapHint"
                y: 640
                width: parent.width
                fontSize: Theme.fontTitle
                term: "Feature/OPENBOX_TAP"
            }
            KitColumn {
                id: videoButtons
                anchors.horizontalCenter: parent.horizontalCenter
                y: 550

                KitButton {
                    objectName: "watchForCard"
                    width: 320
                    height: 70
                    icon: "Art/Icons/video"
                    term: "Feature/OPENBOX_WATCH"
                    onClicked: root.OnClickWatchVideo()
                }
                KitButton {
                    id: reject
                    objectName: "refuseCard"
                    height: 56
                    tone: Button.Grey
                    fontSize: Theme.fontBody
                    term: "Feature/OPENBOX_REJECT"
                    onClicked: root.OnClickRejectVideo()
                }
            }
        }
        Node {
            id: result
            anchors.fill: parent

            KitHeading {
                y: 26
                width: parent.width
                fontSize: Theme.fontHuge
                term: "Feature/OPENBOX_RESULT"
            }
            KitGrid {
                id: grid
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -6
                spacing: 20
                scale: Math.min(1, 1180 / Math.max(1, width), 490 / Math.max(1, height))
            }
            // The buttons stand to either side of the hint and of the video buttons, which held the middle of this
            // band a moment before: a tap meant for those, or for the last card, never lands on one of them.
            Item {
                id: buttons
                readonly property int keptClear: 220
                y: 622
                width: parent.width
                height: 70
                LayoutMirroring.enabled: Reading.rightToLeft
                LayoutMirroring.childrenInherit: true

                KitButton {
                    id: claim
                    objectName: "claim"
                    anchors.right: parent.horizontalCenter
                    anchors.rightMargin: buttons.keptClear
                    width: 240
                    height: parent.height
                    tone: twice.visible ? Button.Blue : Button.Green
                    term: "Feature/LEVELUP_COLLECT"
                    onClicked: root.OnClickClaim()
                }
                KitButton {
                    id: twice
                    objectName: "doubleCoins"
                    anchors.left: parent.horizontalCenter
                    anchors.leftMargin: buttons.keptClear
                    width: 290
                    height: parent.height
                    icon: "Art/Icons/video"
                    term: "Feature/LEVELUP_DOUBLE"
                    onClicked: root.OnClickCoinX2()
                }
            }
        }
    }
}
