import QtQuick
import Billiards

DailyRewardDialog {
    id: root
    panel: frame
    txtWeek: week
    txtInfo: info
    txtTimeRewardMissing: watch.label
    tranClaim: claim
    tranOk: ok
    btDouble: twice
    btWatchToClaim: watch
    btClose: frame.closeButton
    pageView: pager
    collect: collectPanel

    Scrim {
        onTapped: frame.closeButton.interactable && root.ClickCloseDialog()
    }
    DialogFrame {
        id: frame
        width: 1020
        height: 640
        titleTerm: "Feature/DAILYREWARD_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        Blocker {
            anchors.fill: parent
        }
        KitHeading {
            id: week
            y: -6
            width: parent.width
            height: 40
            fontSize: Theme.fontLarge
            color: Theme.text
        }
        KitPager {
            id: pager
            y: 38
            width: parent.width
            height: 376
            pages: 4

            Repeater {
                model: 4
                Node {
                    Repeater {
                        model: 7
                        DayCell {
                            required property int index

                            grand: index === 6
                            readonly property real fromStart: 14 + (grand ? 3 : index % 3) * 192
                            x: Reading.rightToLeft ? parent.width - fromStart - width : fromStart
                            y: grand || index < 3 ? 2 : 174
                        }
                    }
                }
            }
        }
        KitWell {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 100
            LayoutMirroring.enabled: Reading.rightToLeft
            LayoutMirroring.childrenInherit: true

            KitLabel {
                id: info
                anchors.left: parent.left
                anchors.leftMargin: 24
                y: 8
                width: parent.width - (claim.visible ? 490 : 340)
                height: 84
                wrap: true
                align: Text.AlignLeft
            }
            KitRow {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                KitRow {
                    id: claim
                    KitButton {
                        id: twice
                        objectName: "double"
                        tone: Button.Gold
                        icon: "Art/Icons/video"
                        term: "Feature/DAILYREWARD_DOUBLE"
                        onClicked: root.OnX2Reward()
                    }
                    KitButton {
                        objectName: "claim"
                        term: "Feature/REWARD_CLAIM"
                        onClicked: root.OnClaim()
                    }
                }
                KitButton {
                    id: watch
                    objectName: "catchUp"
                    width: 260
                    tone: Button.Gold
                    icon: "Art/Icons/video"
                    onClicked: root.OnClaimMiss()
                }
                KitButton {
                    id: ok
                    objectName: "dailyOk"
                    tone: Button.Blue
                    term: "Feature/DAILYREWARD_OK"
                    onClicked: root.OnClickOK()
                }
            }
        }
    }
    DailyRewardCollect {
        id: collectPanel
        anchors.fill: parent
        visible: false
        banner: strip
        booster: strip.prize
        txtValue: strip.total
        btCollect: strip.button
        fxMutiple: strip.bonusSparks
        fxCollect: strip.buttonSparks
        fxFinaleValue: totalSparks
        txtVIPValue: bonus
        txtPercentPlus: percent
        imgCurTier: tier

        Scrim {
            color: Theme.shadow
        }
        Item {
            x: (parent.width - width) / 2
            y: frame.y + frame.height - 156
            width: strip.width
            height: strip.height

            CollectBanner {
                id: strip
                onCollectClicked: collectPanel.OnClickCollect()

                KitHeading {
                    anchors.left: parent.left
                    width: 30
                    height: parent.height
                    text: "+"
                    fontSize: Theme.fontHuge
                }
                Picture {
                    id: tier
                    anchors.left: parent.left
                    anchors.leftMargin: 44
                    y: 16
                    width: 80
                    height: 80
                }
                TextCurrency {
                    id: bonus
                    anchors.fill: parent
                    txtValue: bonusAmount
                    KitHeading {
                        id: bonusAmount
                        anchors.left: parent.left
                        anchors.leftMargin: 130
                        y: 30
                        width: 130
                        height: 52
                        color: Theme.textGood
                    }
                }
                KitLabel {
                    id: percent
                    anchors.left: parent.left
                    anchors.leftMargin: 36
                    y: 98
                    width: 226
                    height: 28
                    fontSize: Theme.fontSmall
                    color: Theme.textSoft
                }
                KitParticles {
                    id: totalSparks
                    anchors.left: parent.left
                    anchors.leftMargin: 420
                    y: 70
                    visible: false
                }
            }
        }
    }
}
