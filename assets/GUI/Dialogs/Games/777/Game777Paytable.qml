import QtQuick
import Billiards

Game777PayTable {
    id: root
    panel: frame

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 820
        height: 590
        titleTerm: "Feature/SLOT_PAYTABLE"
        onCloseClicked: root.ClickCloseDialog()

        KitLabel {
            width: parent.width
            height: 56
            wrap: true
            term: "Feature/SLOT_RULES"
        }
        Grid {
            y: 68
            rows: 6
            flow: Grid.TopToBottom
            spacing: 10

            Repeater {
                model: ["999", "888", "777", "666", "555", "444", "333", "222", "111", "998", "419", "112"]
                Game777PayTableItem {
                    id: example

                    required property string modelData

                    width: 381
                    height: 60
                    values: modelData.split("").map(Number)
                    txtValue: win.label

                    KitPanel {
                        anchors.fill: parent
                    }
                    Repeater {
                        model: 3
                        Picture {
                            x: 16 + index * 52
                            y: 5
                            width: 50
                            height: 50
                            sprite: "Art/Numbers/" + example.values[index]
                        }
                    }
                    KitChip {
                        id: win
                        x: 200
                        y: 8
                    }
                }
            }
        }
    }
}
