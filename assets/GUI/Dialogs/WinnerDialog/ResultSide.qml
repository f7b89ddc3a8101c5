import QtQuick
import Billiards

// A player on a result screen, crowned when they have won.
WinGamePlayerCommon {
    id: root
    width: 260
    height: 210
    txtNickName: nickname
    imgAvatar: face
    imgBorder: edging
    txtLevel: level.label
    winnerTitle: title
    particle: sparks
    Rays {
        anchors.centerIn: edging
        width: 380
        height: 380
        visible: root.winner
    }
    AvatarPicture {
        id: face
        anchors.centerIn: edging
        width: 128
        height: 128
    }
    Picture {
        id: edging
        anchors.horizontalCenter: parent.horizontalCenter
        width: 164
        height: 164
    }
    KitLevelStar {
        id: level
        x: edging.x + edging.width - 38
        y: edging.height - 44
    }
    KitLabel {
        id: nickname
        y: 170
        width: parent.width
        height: 36
        fontSize: 28
        color: root.winner ? Theme.text : Theme.textSoft
    }
    Item {
        y: -62
        width: parent.width
        height: 60
        Node {
            id: title
            width: parent.width
            height: parent.height
            KitHeading {
                anchors.fill: parent
                fontSize: Theme.fontHuge
                color: Theme.gold
                term: "Games/RESULT_WINNER"
            }
        }
    }
    KitParticles {
        id: sparks
        anchors.centerIn: edging
    }
}
