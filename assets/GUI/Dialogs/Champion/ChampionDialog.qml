import QtQuick
import Billiards

ChampionDetailDialog {
    id: root

    panel: frame
    detail: page
    findPlayer: versus
    btnClose: frame.closeButton
    txtPrices: [scorePanel.continuePrice, scorePanel.startOverPrice]

    ScreenFrame {
        id: frame
        titleTerm: "Feature/CHAMPION_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        headerItems: KitWallet {
            type: Booster.COIN
            opensShop: false
        }

        LadderPage {
            id: page
            anchors.centerIn: parent
            width: 1232
            height: parent.height - 40
            onPlayClicked: root.ClickFindMatch()
        }
        ChampionFindPlayer {
            id: versus
            anchors.centerIn: parent
            width: 1232
            height: 600
            main: player
            other: opponent
            panelVs: mark
            point: stake
            score: scorePanel

            Node {
                id: mark
                anchors.centerIn: parent

                Rays {
                    anchors.centerIn: parent
                    width: 420
                    height: 420
                }
                KitHeading {
                    anchors.centerIn: parent
                    fontSize: 96
                    term: "Feature/CHAMPION_VS"
                }
            }
            ChampionPoint {
                id: stake
                anchors.horizontalCenter: parent.horizontalCenter
                y: 400
                width: 260
                height: 136
                txtPoint: prize.label
                txtMatch: match

                KitPanel {
                    anchors.fill: parent
                    radius: 20
                    tint: Qt.darker(Theme.purple, 1.7)
                    highlighted: true
                }
                KitLabel {
                    id: match
                    y: 12
                    width: parent.width
                    height: 36
                    fontSize: Theme.fontLarge
                }
                KitChip {
                    id: prize
                    x: 30
                    y: 56
                    width: 200
                    height: 64
                    icon: "Art/Icons/crown"
                }
            }
            ScorePanel {
                id: scorePanel
                anchors.centerIn: parent
                onPlayClicked: root.ClickFindMatch()
                onContinueClicked: root.ClickContinueStreak()
                onStartOverClicked: root.ClickLoseStreak()
            }
            PlayerCard {
                id: player
                side: -1
            }
            PlayerCard {
                id: opponent
                side: 1
            }
        }
    }
}
