import QtQuick
import Billiards

ShopCueItem {
    id: root
    width: 1200
    height: 132
    plate: cue
    txtLevel: level
    goUpgrade: cards
    imgCardFill: cards
    txtCardCount: cards.label
    goLock: lock
    imgArrow: arrow
    particleUpgrade: sparkle
    sprArrow: ["Art/Icons/cue_card", "Art/Icons/arrow_up"]
    imgPrice: currency
    txtPrice: price
    btnUpgrade: upgrade
    btnBuy: buy
    txtBtnBuy: buy.label
    txtPlayIn: howToWin
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    // The margin on the right keeps clear of the list's scroll bar in every language.
    KitPanel {
        id: panel
        anchors.fill: parent
        anchors.rightMargin: 10
        LayoutMirroring.enabled: false
        tint: Theme.panel
    }
    KitCuePlate {
        id: cue
        anchors.left: panel.left
        anchors.leftMargin: 10
        anchors.right: progress.left
        anchors.rightMargin: 20
        y: 10
        statsBeside: true
        ribbonMargin: 36
    }
    Item {
        id: progress
        anchors.right: actions.left
        anchors.rightMargin: 16
        width: 176
        height: parent.height

        KitLabel {
            id: level
            y: 10
            width: parent.width
            height: 30
            color: Theme.goldLight
            weight: Font.Black
        }
        KitBar {
            id: cards
            anchors.left: parent.left
            anchors.leftMargin: 20
            y: 50
            width: parent.width - 20
            height: 28
            barColor: fillAmount === 1 ? Theme.green : Theme.blue

            Picture {
                id: lock
                anchors.left: parent.left
                anchors.leftMargin: -22
                y: -6
                width: 40
                height: 40
                sprite: "Art/Icons/lock"
            }
            Picture {
                id: arrow
                anchors.fill: lock
                color: sprite === root.sprArrow[1] ? Theme.textGood : "white"
            }
            KitParticles {
                id: sparkle
                anchors.fill: arrow
                anchors.margins: -6
                looping: true
                count: 5
                life: 0.9
                speed: 26
                particleSize: 16
            }
        }
        KitRow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 88
            spacing: 6

            Picture {
                id: currency
                width: 32
                height: 32
            }
            KitLabel {
                id: price
                weight: Font.Black
            }
        }
    }
    KitColumn {
        id: actions
        anchors.right: panel.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 158
        spacing: 4

        KitButton {
            id: upgrade
            objectName: "upgrade"
            width: 158
            height: 56
            tone: Button.Gold
            fontSize: Theme.fontBody
            term: "Feature/CUE_UPGRADE"
            onClicked: root.OnClickUpgrade()
        }
        KitButton {
            id: buy
            objectName: "buyOrUse"
            width: 158
            height: 56
            fontSize: Theme.fontBody
            onClicked: root.OnClickBuyOrUse()
        }
        KitLabel {
            id: howToWin
            width: 158
            height: 100
            wrap: true
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
    }
}
