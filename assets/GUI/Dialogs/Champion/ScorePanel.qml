import QtQuick
import Billiards

ChampionScore {
    id: root

    readonly property alias continuePrice: replay.priceLabel
    readonly property alias startOverPrice: startOver.priceLabel

    signal playClicked
    signal continueClicked
    signal startOverClicked

    panelBot: offers
    txtPoint: points
    txtRank: rank
    txtWon: won
    streak: run
    current: playOn
    next: replay
    lose: startOver
    width: 704
    height: 560

    KitPanel {
        width: parent.width
        height: 340
        radius: 22
        tint: Qt.darker(Theme.purple, 1.7)
        highlighted: true

        Column {
            x: Theme.margin
            y: 26
            width: 330
            spacing: 6

            KitLabel {
                width: parent.width
                color: Theme.textSoft
                term: "Feature/CHAMPION_POINTS"
            }
            KitHeading {
                id: points
                width: parent.width
                height: 100
                fontSize: 84
            }
            KitLabel {
                id: won
                width: parent.width
                height: 56
                verticalAlign: Text.AlignTop
                color: Theme.textGood
                fontSize: Theme.fontLarge
            }
            KitWell {
                width: parent.width
                height: 80

                Picture {
                    x: 14
                    y: 14
                    width: 52
                    height: 52
                    sprite: "Art/Icons/leaderboard"
                }
                KitLabel {
                    x: 78
                    width: 110
                    height: parent.height
                    align: Text.AlignLeft
                    term: "Feature/CHAMPION_RANK"
                }
                KitHeading {
                    id: rank
                    x: 190
                    width: 122
                    height: parent.height
                    align: Text.AlignRight
                    fontSize: 40
                }
            }
        }
        ChampionStreakWin {
            id: run
            x: 384
            y: 34
            width: 290
            height: 272
            steps: [first, second, third, fourth]
            panelHighlight: marker

            StreakStep {
                id: fourth
            }
            StreakStep {
                id: third
                y: 70
            }
            StreakStep {
                id: second
                y: 140
            }
            StreakStep {
                id: first
                y: 210
            }
            Item {
                anchors.fill: first

                Node {
                    id: marker
                    width: parent.width
                    height: parent.height

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: Theme.radius + 3
                        color: Theme.alpha(Theme.gold, 0.16)
                        border {
                            color: Theme.gold
                            width: 4
                        }
                    }
                }
            }
        }
    }
    Item {
        anchors {
            fill: parent
            topMargin: 356
        }
        clip: true

        Node {
            id: offers
            width: parent.width
            height: parent.height

            KitLabel {
                anchors.fill: parent
                visible: !playOn.visible && !startOver.visible
                fontSize: Theme.fontTitle
                term: "Feature/LEADERBOARD_END"
            }
            Row {
                anchors.centerIn: parent
                spacing: 16

                OfferCard {
                    id: playOn
                    priced: false
                    button {
                        objectName: "championNext"
                        onClicked: root.playClicked()
                    }
                }
                OfferCard {
                    id: replay
                    button {
                        objectName: "championContinue"
                        term: "Feature/CHAMPION_REPLAY"
                        onClicked: root.continueClicked()
                    }
                }
                OfferCard {
                    id: startOver
                    button {
                        objectName: "championStartOver"
                        tone: Button.Blue
                        onClicked: root.startOverClicked()
                    }
                }
            }
        }
    }
}
