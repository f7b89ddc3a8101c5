import QtQuick
import Billiards

LeaderBoardV2Item {
    id: root

    txtUserName: name
    imgAvatar: avatar.picture
    imgFlag: flag
    txtPoints: points
    listObjectMedals: [gold, silver, bronze]
    txtRanking: rank
    imgMine: mine
    imgOddIndex: stripe
    height: 68
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitPanel {
        anchors.fill: parent
        tint: Theme.panel
    }
    KitPanel {
        id: stripe
        anchors.fill: parent
        visible: false
    }
    KitPanel {
        id: mine
        anchors.fill: parent
        tint: Qt.darker(Theme.green, 1.7)
        highlighted: true
    }
    KitLabel {
        id: rank
        anchors.left: parent.left
        anchors.leftMargin: 10
        width: 88
        height: parent.height
        fontSize: Theme.fontLarge
        weight: Font.Black
        color: Theme.textSoft
    }
    Picture {
        id: gold
        anchors.fill: rank
        anchors.margins: 5
        sprite: "Art/Icons/medal_gold"
    }
    Picture {
        id: silver
        anchors.fill: gold
        sprite: "Art/Icons/medal_silver"
    }
    Picture {
        id: bronze
        anchors.fill: gold
        sprite: "Art/Icons/medal_bronze"
    }
    KitAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 106
        y: 3
        width: 62
        followsProfile: false
    }
    Picture {
        id: flag
        anchors.left: parent.left
        anchors.leftMargin: 182
        y: 14
        width: 44
        height: 40
    }
    KitLabel {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: 240
        anchors.right: points.left
        anchors.rightMargin: Theme.gap
        height: parent.height
        align: Text.AlignLeft
        fontSize: Theme.fontLarge
        clip: true
    }
    KitLabel {
        id: points
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        width: 220
        height: parent.height
        align: Text.AlignRight
        fontSize: 28
        weight: Font.Black
    }
    Button {
        anchors.fill: parent
        onClicked: root.OnClick()
    }
}
