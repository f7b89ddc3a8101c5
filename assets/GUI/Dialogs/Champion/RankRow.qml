import QtQuick
import Billiards

ChampionRankItem {
    txtNickName: name
    imgAvatar: avatar.picture
    txtMoney: points
    height: 66
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitPanel {
        anchors.fill: parent
    }
    KitAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 10
        y: 4
        width: 58
        followsProfile: false
    }
    KitLabel {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: 82
        anchors.right: points.left
        anchors.rightMargin: Theme.gap
        height: parent.height
        align: Text.AlignLeft
        fontSize: Theme.fontLarge
        clip: true
    }
    TextCurrency {
        id: points
        anchors {
            right: parent.right
            rightMargin: 14
            verticalCenter: parent.verticalCenter
        }
        width: 164
        height: 44
        txtValue: chip.label

        KitChip {
            id: chip
            anchors.fill: parent
            icon: "Art/Icons/crown"
        }
    }
}
