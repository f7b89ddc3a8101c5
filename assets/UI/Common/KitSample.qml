import QtQuick
import Billiards

// Every piece of the kit on one page, for the gallery.
ScreenFrame {
    Component.onCompleted: title.text = "The kit"
    headerItems: [
        KitChip {
            text: "1.250.000"
        },
        KitChip {
            icon: "Art/Icons/cash"
            text: "48"
            width: 130
        }
    ]

    KitRow {
        anchors.centerIn: parent
        spacing: 40

        KitColumn {
            spacing: 20

            KitRow {
                KitTab {
                    label.text: "Coins"
                    icon: "Art/Icons/coin"
                    isOn: true
                }
                KitTab {
                    label.text: "Cues"
                    icon: "Art/Icons/cue"
                }
                KitTab {
                    label.text: "Gifts"
                    icon: "Art/Icons/gift"

                    KitBadge {
                        x: parent.width - 22
                        y: -10
                        text: "3"
                    }
                }
            }
            Repeater {
                model: [["Win 3 matches", "box_nomal", 0.66], ["Pot 25 balls", "box_rare", 1], ["Win a tournament", "box_legendary", 0.1]]

                KitPanel {
                    width: 564
                    height: 104
                    highlighted: modelData[2] === 1

                    Picture {
                        x: 12
                        y: 8
                        width: 88
                        height: 88
                        sprite: "Art/Boxes/" + modelData[1]
                    }
                    KitLabel {
                        x: 114
                        y: 18
                        text: modelData[0]
                    }
                    KitBar {
                        x: 114
                        y: 56
                        width: 260
                        fillAmount: modelData[2]
                    }
                    KitButton {
                        x: 394
                        y: 22
                        width: 150
                        text: "Claim"
                        interactable: modelData[2] === 1
                    }
                }
            }
            KitRow {
                KitButton {
                    width: 180
                    text: "Play"
                    icon: "Art/Icons/play"
                }
                KitButton {
                    width: 150
                    text: "Later"
                    tone: Button.Blue
                }
                KitButton {
                    width: 138
                    text: "25"
                    icon: "Art/Icons/cash"
                    tone: Button.Gold
                }
                KitIconButton {
                    icon: "Art/Icons/settings"
                }
            }
        }
        DialogFrame {
            x: 604
            y: 0
            width: 520
            height: 510
            title.text: "A dialog"

            KitColumn {
                anchors.centerIn: parent
                spacing: 20

                Picture {
                    width: 200
                    height: 170
                    sprite: "Art/Coins/pile_4"

                    Rays {
                        anchors.centerIn: parent
                        width: 250
                        height: 250
                        z: -1
                    }
                    KitParticles {
                        anchors.centerIn: parent
                        looping: true
                    }
                }
                KitInput {
                    text: "Mira"
                }
                KitRow {
                    KitSwitch {
                        isOn: true
                    }
                    KitSwitch {
                    }
                    Spinner {
                    }
                }
            }
        }
    }
}
