import QtQuick
import Billiards

ChampionPlayerInfo {
    id: root

    // -1 on the left, 1 on the right.
    required property int side

    txtNickName: name
    imgAvatar: avatar.picture
    imgBorder: avatar.border
    panelSpin: strip
    panelWin: badge
    findX: side * 250
    completeX: side * 310
    scoreX: side * 496
    x: (parent.width - width) / 2 + side * 800
    y: (parent.height - height) / 2
    width: 240
    height: 296

    KitPanel {
        anchors.fill: parent
        radius: 22
        highlighted: true
        tint: Qt.darker(root.side < 0 ? Theme.blue : Theme.red, 1.4)
    }
    KitAvatar {
        id: avatar
        x: 16
        y: 18
        width: 208
        followsProfile: false
        visible: !strip.visible
    }
    KitWell {
        anchors.fill: slot
        anchors.margins: -8
        visible: strip.visible
    }
    Item {
        id: slot
        anchors.centerIn: avatar
        width: 647.5 / 4
        height: width
        clip: true

        Node {
            id: strip
            width: slot.width
            height: slot.height

            Repeater {
                model: [3, 8, 14, 21, 3]

                Picture {
                    y: -index * height
                    width: slot.width
                    height: slot.height
                    sprite: "Art/Avatars/" + modelData
                }
            }
        }
    }
    KitLabel {
        id: name
        x: 12
        y: 232
        width: parent.width - 24
        height: 48
        fontSize: 28
        weight: Font.Black
    }
    Item {
        x: parent.width / 2
        y: -56

        Node {
            id: badge
            x: -width / 2
            width: 220
            height: 130

            Picture {
                x: 60
                y: -10
                width: 100
                height: 100
                sprite: "Art/Icons/crown"
            }
            KitHeading {
                y: 78
                width: parent.width
                height: 40
                term: "Feature/CHAMPION_WINNER"
            }
        }
    }
}
