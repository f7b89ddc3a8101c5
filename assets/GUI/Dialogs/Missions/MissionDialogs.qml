import QtQuick
import Billiards

MissionDialogs {
    id: root
    panel: frame
    scrollRect: list
    panelMission: rows
    progressPanel: progress
    congratPanel: congratulations
    progressBonus: bar
    txtProgress: bar.label
    timerText: timer
    gift: dayGift
    gift_BoxBooster: box

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 980
        height: 660
        titleTerm: "Feature/MISSION_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        KitWell {
            width: parent.width
            height: 112

            Node {
                id: progress
                anchors.fill: parent

                KitHeading {
                    x: 24
                    y: 12
                    width: 440
                    height: 40
                    align: Text.AlignLeft
                    fontSize: Theme.fontLarge
                    term: "Feature/MISSION_DES_GIFT"
                }
                KitBar {
                    id: bar
                    x: 24
                    y: 60
                    width: 690
                    height: 34
                    barColor: Theme.orange
                }
                MissionBooster {
                    id: dayGift
                    x: 730
                    width: 190
                    height: parent.height
                    imgBooster: symbol
                    txtValue: amount

                    Rays {
                        x: -10
                        y: -4
                        width: 120
                        height: 120
                    }
                    Picture {
                        id: symbol
                        x: 14
                        y: 20
                        width: 72
                        height: 72
                    }
                    KitGiftBox {
                        id: box
                        x: -100
                        y: -90
                        scale: 0.34
                    }
                    KitHeading {
                        id: amount
                        x: 96
                        width: 96
                        height: parent.height
                        fontSize: Theme.fontLarge
                    }
                }
            }
            KitHeading {
                id: congratulations
                y: 14
                width: parent.width
                height: 48
                term: "Feature/MISSION_DES_CONGRATULATIONS"
            }
            KitLabel {
                id: timer
                readonly property bool centred: congratulations.opacity > 0.5
                x: centred ? (parent.width - width) / 2 : 464
                y: centred ? 64 : 16
                width: 250
                height: 32
                fontSize: Theme.fontSmall
                align: centred ? Text.AlignHCenter : Text.AlignRight
            }
        }
        KitScroll {
            id: list
            anchors.fill: parent
            anchors.topMargin: 126
            KitColumn {
                id: rows
                spacing: 10
            }
        }
    }
}
