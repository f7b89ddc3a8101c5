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
        x: 8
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
        x: 92
        y: 4
        width: 60
        followsProfile: false
    }
    KitLabel {
        id: name
        x: 166
        width: money.x - x - Theme.gap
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
