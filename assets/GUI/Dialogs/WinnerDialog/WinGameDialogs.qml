import QtQuick
import Billiards

WinGameDialog {
    id: root
    panel: stage
    listCommon: [user, opponent]
    btnPanel: buttons
    betText: pot.label
    txtScore: score
    doubleRewardPanel: twice
    tfAddBoosterPanel: rewards

    // The height of three rows of rewards, the most that a match pays.
    readonly property real rewardsRoom: 3 * 44 + 2 * 10
    Scrim {
        color: Theme.alpha(Theme.night, 0.92)
    }
    Node {
        id: stage
        anchors.centerIn: parent
        width: 1100
        height: 720
        // A short list of rewards, as after a loss, leaves its room split above and below the whole result.
        Item {
            width: parent.width
            height: parent.height
            y: Math.max(0, (root.rewardsRoom - rewards.height) / 2)

            ResultSide {
                id: user
                x: 110
                y: 104
            }
            ResultSide {
                id: opponent
                x: 730
                y: 104
            }
            KitHeading {
                id: score
                x: 400
                y: 96
                width: 300
                height: 64
                fontSize: Theme.fontHuge
                color: Theme.text
            }
            Picture {
                x: 475
                y: 158
                width: 150
                height: 110
                sprite: "Art/Coins/pile_3"
            }
            KitChip {
                id: pot
                x: 425
                y: 264
                width: 250
                height: 52
                label.color: Theme.gold
            }
            KitGrid {
                id: rewards
                objectName: "rewards"
                // The user's panel is on the left in every language, so its rewards start under it.
                followsReading: false
                anchors.horizontalCenter: parent.horizontalCenter
                y: 340
                columns: 3
                spacing: 10
            }
        }
    }
    Item {
        y: parent.height + 56
        width: parent.width
        Node {
            id: buttons
            width: row.width
            height: row.height
            anchors.horizontalCenter: parent.horizontalCenter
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
                    objectName: "rematch"
                    width: 240
                    height: 72
                    icon: "Art/Icons/refresh"
                    term: "Games/RESULT_REMATCH"
                    onClicked: root.ClickRematch()
                }
                KitButton {
                    objectName: "newGame"
                    width: 240
                    height: 72
                    icon: "Art/Icons/play"
                    term: "Games/RESULT_NEW_GAME"
                    onClicked: root.LoadNewGame()
                }
                KitButton {
                    id: twice
                    objectName: "doubleReward"
                    width: 290
                    height: 72
                    tone: Button.Gold
                    icon: "Art/Icons/video"
                    term: "Games/RESULT_DOUBLE"
                    onClicked: root.ClickDoubleReward()
                }
            }
        }
    }
}
