import QtQuick
import Billiards

FindPlayerDialogs {
    id: root
    panel: stage
    main: user
    other: opponent
    listAvatarImg: reel
    vsImg: versus
    btnCancel: cancel
    potManager: stakes
    component Card: FindPDialogCommon {
        readonly property alias window: opening
        width: 176
        height: 176
        txtNickName: nickname
        imgAvatar: face
        imgBorder: edging
        hightlightImg: flash
        levelBadge: level
        txtLevel: level.label
        KitPanel {
            anchors.centerIn: parent
            width: 150
            height: 150
            highlighted: true
        }
        AvatarPicture {
            id: face
            anchors.centerIn: parent
            width: 130
            height: 130
        }
        Item {
            id: opening
            anchors.fill: face
            clip: true
        }
        Picture {
            id: edging
            anchors.centerIn: parent
            width: 166
            height: 166
        }
        Node {
            id: flash
            anchors.fill: face
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
            }
        }
        KitLevelStar {
            id: level
            x: 130
            y: 124
        }
        KitLabel {
            id: nickname
            x: -30
            y: -42
            width: parent.width + 60
            height: 38
            fontSize: 28
            weight: Font.Black
        }
    }
    component Stake: FindPlayerPot {
        width: 200
        height: 50
        txtBet: chip.label
        imgChip: chip.picture
        KitChip {
            id: chip
            anchors.fill: parent
        }
    }
    Blocker {
        anchors.fill: parent
    }
    Backdrop {
    }
    Node {
        id: stage
        width: parent.width
        height: parent.height
        Rays {
            anchors.centerIn: parent
            width: 900
            height: 900
            opacity: 0.35
        }
        KitHeading {
            y: parent.height / 2 - 290
            width: parent.width
            fontSize: 42
            term: reel.visible ? "Games/FIND_SEARCHING" : "Games/FIND_FOUND"
        }
        Card {
            id: user
        }
        Card {
            id: opponent
        }
        // Five faces make one turn, after which the first is in the window again.
        Node {
            id: reel
            parent: opponent.window
            width: 130
            height: 130
            Repeater {
                model: 6
                Rectangle {
                    y: -129.5 * index
                    width: 130
                    height: 130
                    color: Theme.deep
                    Picture {
                        anchors.fill: parent
                        sprite: "Art/Avatars/" + (index % 5 + 2)
                    }
                }
            }
        }
        KitHeading {
            id: versus
            width: 84
            height: 64
            fontSize: 54
            color: Theme.gold
            term: "Games/HUD_VERSUS"
        }
        FindPlayerPotManager {
            id: stakes
            anchors.fill: parent
            betPot: pot
            betText: total.label
            mainPot: userStake
            otherPot: opponentStake
            Stake {
                id: userStake
            }
            Stake {
                id: opponentStake
            }
            Node {
                id: pot
                width: 230
                height: 160
                Picture {
                    x: 40
                    width: 150
                    height: 110
                    sprite: "Art/Coins/pile_3"
                }
                KitChip {
                    id: total
                    y: 106
                    width: parent.width
                    height: 54
                    label.color: Theme.gold
                }
            }
        }
        KitButton {
            id: cancel
            objectName: "cancelSearch"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 220
            width: 240
            tone: Button.Red
            term: "Games/FIND_CANCEL"
            onClicked: root.ClickCancel()
        }
    }
}
