import QtQuick
import Billiards

DailyRewardItem {
    id: root

    // The last day of a week.
    property bool grand: false
    // A selected day shows its selection in place of its claimed or missed mark.
    readonly property bool markClaimed: claimed && !selected
    readonly property bool markMissed: missed && !selected

    booster: prize
    imgCue: cue
    txtDay: number
    width: grand ? 240 : 180
    height: grand ? 332 : 160

    Button {
        objectName: "day" + number.text
        anchors.fill: parent
        onClicked: root.OnClickReward()

        PressScale {
            KitPanel {
                anchors.fill: parent
                highlighted: root.selected
                tint: root.markClaimed ? Theme.panel : root.today ? Qt.darker(Theme.green, 1.25) : root.markMissed ? Qt.darker(Theme.red, 1.6) : root.grand ? Qt.darker(Theme.purple, 1.4) : Theme.panelLight
            }
            Picture {
                anchors.centerIn: parent
                width: root.grand ? 236 : 150
                height: width
                sprite: "Art/Effects/rays"
                color: Theme.edge
                visible: !root.claimed && (root.today || root.grand)
            }
            CoinSpriteBooster {
                id: prize
                anchors.fill: parent
                opacity: root.markClaimed ? 0.4 : 1
                imgBooster: symbol
                txtValue: amount

                Picture {
                    id: symbol
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -8
                    width: root.grand ? 170 : 100
                    height: width

                    SequentialAnimation on rotation  {
                        running: root.visible && root.selected && !root.claimed && (root.today || root.missed)
                        loops: Animation.Infinite
                        alwaysRunToEnd: true
                        NumberAnimation {
                            to: 8
                            duration: 110
                        }
                        NumberAnimation {
                            to: -8
                            duration: 220
                        }
                        NumberAnimation {
                            to: 0
                            duration: 110
                        }
                        PauseAnimation {
                            duration: 500
                        }
                    }
                }
                Picture {
                    id: cue
                    anchors.centerIn: symbol
                    width: root.height * 0.92
                    height: width / 14
                    fit: Picture.Stretch
                    rotation: -52
                    visible: false
                }
                KitHeading {
                    id: amount
                    x: 8
                    y: parent.height - 42
                    width: parent.width - 16
                    height: 36
                    fontSize: Theme.fontLarge
                }
            }
            KitWell {
                x: 8
                y: 8
                width: 40
                height: 32
                KitLabel {
                    id: number
                    anchors.fill: parent
                    weight: Font.Black
                }
            }
            Picture {
                anchors.centerIn: parent
                width: 72
                height: 72
                sprite: "Art/Icons/check"
                visible: root.claimed
            }
            Picture {
                objectName: "dayMark"
                x: parent.width - 46
                y: 6
                width: 38
                height: 38
                sprite: root.today ? "Art/Icons/star" : "Art/Icons/video"
                visible: root.markMissed || root.today
            }
        }
    }
}
