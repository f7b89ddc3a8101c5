import QtQuick
import Billiards

AchievementDialog {
    id: root
    panel: frame
    txtCounStar: counter.label
    bubble: steps
    recyclerView: recycler

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 980
        height: 660
        titleTerm: "Feature/ACHIEVEMENT_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        // The count of stars sits in the title bar, in the corner the close leaves free.
        KitChip {
            id: counter
            x: Reading.rightToLeft ? parent.width - width : 0
            y: -73
            icon: "Art/Icons/star"
        }
        RecyclerViewUIVertical {
            id: recycler
            anchors.fill: parent
            scrollRect: list
            heightItem: 88
            spacing: 10
            paddingBottom: 6
            KitScroll {
                id: list
                anchors.fill: parent
            }
        }
    }
    AchievementRewardBubble {
        id: steps

        KitPanel {
            x: -width / 2
            y: -height - 36
            width: prizes.width + 24
            height: 112
            highlighted: true
            tint: Theme.panel

            KitRow {
                id: prizes
                x: 12
                y: 10
                spacing: 8

                Repeater {
                    model: 5
                    AchievementRewardBubbleItem {
                        id: step
                        width: 84
                        height: 90
                        imgBorder: border
                        booster: prize

                        KitPanel {
                            anchors.fill: parent
                            tint: step.current ? Theme.green : Theme.panelLight
                        }
                        Picture {
                            id: border
                            anchors.fill: parent
                            anchors.margins: 6
                        }
                        IBooster {
                            id: prize
                            imgBooster: symbol
                            txtValue: amount
                            Picture {
                                id: symbol
                                x: 16
                                y: 6
                                width: 52
                                height: 52
                            }
                            KitLabel {
                                id: amount
                                y: 60
                                width: 84
                                height: 26
                                weight: Font.Black
                            }
                        }
                    }
                }
            }
        }
    }
}
