import QtQuick
import Billiards

WinMatchDialog {
    id: root
    panel: stage
    listCommon: [user, opponent]
    btnPanel: buttons
    betPot: pot
    betText: pot.label
    vsImage: versus
    winningTitle: title
    winningTrophy: cup
    trophyAnni: celebration
    doubleRewardPanel: twice
    tfAddBoosterPanel: rewards

    Scrim {
        color: Theme.alpha(Theme.night, 0.92)
    }
    Node {
        id: stage
        anchors.centerIn: parent
        // A result without prizes leaves the lower part empty.
        anchors.verticalCenterOffset: celebration.visible ? 0 : 110
        width: 1100
        height: 720

        ResultSide {
            id: user
            x: 110
            y: 114
        }
        ResultSide {
            id: opponent
            x: 730
            y: 114
        }
        Item {
            x: stage.width / 2
            y: 168

            Node {
                id: celebration

                Rays {
                    anchors.centerIn: parent
                    width: 420
                    height: 420
                }
                KitParticles {
                    anchors.centerIn: parent
                    width: 240
                    height: 120
                    looping: true
                    life: 1.6
                    gravity: 200
                }
            }
            KitHeading {
                id: versus
                anchors.horizontalCenter: parent.horizontalCenter
                y: 76
                fontSize: Theme.fontHuge
                term: "Games/TOUR_VERSUS"
            }
            Picture {
                id: cup
                x: -100
                y: -124
                width: 200
                height: 200
                sprite: "Art/Tournament/cup"
            }
            KitChip {
                id: pot
                x: -110
                y: 140
                width: 220
                height: 52
                label.color: Theme.gold
            }
        }
        KitHeading {
            id: title
            y: 366
            width: parent.width
            height: 60
            fontSize: 44
        }
        KitGrid {
            id: rewards
            objectName: "rewards"
            // The user's panel is on the left in every language, so its rewards start under it.
            followsReading: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 438
            columns: 3
            spacing: 10
        }
    }
    Item {
        y: parent.height + 56
        width: parent.width

        Node {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            width: row.width
            height: row.height

            KitButtonRow {
                id: row
                spacing: 20

                KitButton {
                    objectName: "goHome"
                    width: 220
                    height: 72
                    tone: Button.Blue
                    icon: "Art/Icons/home"
                    term: "Games/RESULT_HOME"
                    onClicked: root.LoadHomeScene()
                }
                KitButton {
                    id: twice
                    objectName: "doubleReward"
                    width: 290
                    height: 72
                    tone: Button.Gold
                    icon: "Art/Icons/video"
                    term: "Games/TOUR_END_BONUS"
                    onClicked: root.ClickDoubleReward()
                }
            }
        }
    }
}
