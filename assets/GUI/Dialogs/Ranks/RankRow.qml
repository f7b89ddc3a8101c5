import QtQuick
import Billiards

RankItem {
    txtNickName: name
    imgAvatar: avatar.picture
    txtRank: rank
    panelMine: mine
    panelRanks: [gold, silver, bronze]
    txtMoney: money
    width: 580
    height: 68
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitPanel {
        anchors.fill: parent
        tint: Theme.panel
    }
    KitPanel {
        id: mine
        anchors.fill: parent
        tint: Qt.darker(Theme.green, 1.7)
        highlighted: true
        visible: false
    }
    KitLabel {
        id: rank
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 76
        height: parent.height
        fontSize: Theme.fontLarge
        weight: Font.Black
        color: Theme.textSoft
    }
    Picture {
        id: gold
        anchors.fill: rank
        anchors.margins: 6
        sprite: "Art/Icons/medal_gold"
        visible: false
    }
    Picture {
        id: silver
        anchors.fill: gold
        sprite: "Art/Icons/medal_silver"
        visible: false
    }
    Picture {
        id: bronze
        anchors.fill: gold
        sprite: "Art/Icons/medal_bronze"
        visible: false
    }
    KitAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 92
        y: 4
        width: 60
        followsProfile: false
    }
    KitLabel {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: 166
        anchors.right: money.left
        anchors.rightMargin: Theme.gap
        height: parent.height
        align: Text.AlignLeft
        fontSize: Theme.fontLarge
        clip: true
    }
    TextCurrency {
        id: money
        anchors {
            right: parent.right
            rightMargin: 12
            verticalCenter: parent.verticalCenter
        }
        width: 170
        height: 44
        txtValue: chip.label

        KitChip {
            id: chip
            anchors.fill: parent
            icon: "Art/Icons/coin"
        }
    }
}
