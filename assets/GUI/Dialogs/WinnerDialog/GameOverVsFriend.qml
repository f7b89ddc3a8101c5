import QtQuick
import Billiards

GameResultVsFriendDialog {
    id: root
    panel: frame
    txtWin: winner
    txtScore: score
    firstPlayer: first
    secondPlayer: second

    component Finalist: PlayerCommon {
        id: finalist

        property bool won: false

        y: 104
        width: 220
        height: 180
        txtNickName: nickname
        imgAvatar: face
        imgBorder: edging

        Rays {
            anchors.centerIn: edging
            width: 250
            height: 250
            visible: finalist.won
        }
        AvatarPicture {
            id: face
            anchors.centerIn: edging
            width: 108
            height: 108
            opacity: finalist.won ? 1 : 0.6
        }
        Picture {
            id: edging
            anchors.horizontalCenter: parent.horizontalCenter
            width: 138
            height: 138
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -46
            width: 68
            height: 68
            sprite: "Art/Icons/crown"
            visible: finalist.won
        }
        KitLabel {
            id: nickname
            y: 142
            width: parent.width
            height: 34
            fontSize: Theme.fontLarge
            color: finalist.won ? Theme.text : Theme.textSoft
        }
    }

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 740
        height: 490
        titleTerm: "Games/RESULT_GAME_OVER"
        closable: false

        Finalist {
            id: first
            won: root.winnerSeat === 0
        }
        Finalist {
            id: second
            anchors.right: parent.right
            won: root.winnerSeat === 1
        }
        KitLabel {
            id: winner
            width: parent.width
            height: 46
            fontSize: Theme.fontTitle
            weight: Font.Black
        }
        KitWell {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 200
            height: 108

            KitLabel {
                // Room for the taller scripts, such as Arabic, around the line where a Latin caption sits.
                y: 5
                width: parent.width
                height: 34
                fontSize: Theme.fontSmall
                color: Theme.textSoft
                term: "Games/HUD_GAMES_WON"
            }
            KitHeading {
                id: score
                x: 10
                y: 36
                width: parent.width - 20
                height: 62
                fontSize: Theme.fontHuge
            }
        }
        GameOverButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            onMainMenuClicked: root.ClickMainMenu()
            onPlayAgainClicked: root.ClickPlayAgain()
        }
    }
}
