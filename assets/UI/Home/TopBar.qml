import QtQuick
import Billiards

TopMenuUI {
    id: root
    width: parent.width
    height: Theme.headerHeight
    coin: coins
    cash: notes
    tranGift: gift
    tranPlayerAvatar: avatar
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    HeaderBar {
    }
    Button {
        objectName: "profile"
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 4
        width: 92
        height: 92
        onClicked: avatar.ClickAvatarShowDialog()

        PressScale {
            KitAvatar {
                id: avatar
                width: parent.width
            }
        }
    }
    KitNickname {
        anchors.left: parent.left
        anchors.leftMargin: 120
        y: 6
        width: 220
    }
    KitLevel {
        id: level
        anchors.left: parent.left
        anchors.leftMargin: 118
        y: 34
        width: 210
        levelInfo: nextLevel
    }
    KitRow {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 11
        spacing: 16

        KitIconButton {
            objectName: "piggyBank"
            width: 68
            iconSize: 46
            icon: "Art/Icons/piggy_bank"
            onClicked: root.ClickPigBank()
        }
        KitIconButton {
            id: gift
            objectName: "offers"
            width: 68
            iconSize: 46
            tone: Button.Red
            icon: "Art/Icons/gift"
            onClicked: root.ClickGift()
        }
        KitButton {
            objectName: "vip"
            width: 124
            tone: Button.Gold
            icon: "Art/Icons/crown"
            text: "VIP"
            onClicked: root.ClickVIP()
        }
        KitWallet {
            id: coins
            width: 240
        }
        KitWallet {
            id: notes
            width: 180
            type: Booster.CASH
        }
        KitIconButton {
            objectName: "settings"
            icon: "Art/Icons/settings"
            onClicked: root.ClickSetting()
        }
    }
    KitLevelInfo {
        id: nextLevel
        anchors.left: parent.left
        anchors.leftMargin: 100
        y: Theme.headerHeight + 4
    }
}
