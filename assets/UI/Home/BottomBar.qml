import QtQuick
import Billiards

BotMenuUI {
    id: root
    width: parent.width
    height: Theme.footerHeight
    panelBox: boxes
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.night
            }
        }

        BrassTrim {
            width: parent.width
            height: 3
        }
    }
    KitRow {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        IconShopV2 {
            id: shopIcon
            width: shopButton.width
            height: shopButton.height
            noti: shopDot
            notiFree: shopFree
            HomeIcon {
                id: shopButton
                objectName: "shop"
                icon: "Art/Icons/shop"
                term: "Feature/HOME_SHOP"
                onClicked: shopIcon.OnClickIcon()
            }
            KitBadge {
                id: shopDot
                x: parent.width - 22
                y: -10
                visible: false
            }
            KitBadge {
                id: shopFree
                x: 40
                y: -8
                visible: false
                label.term: "Feature/SHOP_FREE"
            }
        }
        HomeIcon {
            objectName: "cues"
            icon: "Art/Icons/cue"
            term: "Feature/HOME_CUES"
            onClicked: root.OnClickShopCue()
        }
        IconDailyReward {
            id: daily
            width: dailyIcon.width
            height: dailyIcon.height
            noti: dailyIcon.badge

            HomeIcon {
                id: dailyIcon
                objectName: "daily"
                icon: "Art/Icons/calendar"
                term: "Feature/HOME_DAILY"
                onClicked: daily.OnClickIcon()
            }
        }
        HomeIcon {
            objectName: "ranks"
            icon: "Art/Icons/leaderboard"
            term: "Feature/HOME_RANKS"
            onClicked: root.OnClickRank()
        }
        MailButton {
            width: news.width
            height: news.height
            goNoti: news.badge

            HomeIcon {
                id: news
                objectName: "news"
                icon: "Art/Icons/news"
                term: "Feature/HOME_NEWS"
                onClicked: root.OnClickNews()
            }
        }
    }
    BoxesUIPanel {
        id: boxes
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 11
        width: slots.width
        height: slots.height
        iconBoxes: [normal, rare, legendary]

        KitRow {
            id: slots

            BoxSlot {
                id: normal
                objectName: "normalBox"
                boosterType: Booster.BOX_NOMAL
                sprite: "Art/Boxes/box_nomal"
            }
            BoxSlot {
                id: rare
                objectName: "rareBox"
                boosterType: Booster.BOX_RARE
                sprite: "Art/Boxes/box_rare"
            }
            BoxSlot {
                id: legendary
                objectName: "legendaryBox"
                boosterType: Booster.BOX_LEGENDARY
                sprite: "Art/Boxes/box_legendary"
            }
        }
    }
    IconShopBoxV2 {
        id: shopBoxes
        anchors.right: boxes.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: shopBoxIcon.width
        height: shopBoxIcon.height
        noti: shopBoxIcon.badge
        txtNumBox: shopBoxIcon.badge.label
        txtBox: shopBoxIcon.label

        HomeIcon {
            id: shopBoxIcon
            objectName: "boxShop"
            icon: "Art/Boxes/box_other_2"
            onClicked: shopBoxes.OnClickShopBox()
        }
    }
}
