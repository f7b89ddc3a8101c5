import QtQuick
import Billiards

// The screen behind a bracket's seven cells: two halves of the draw that meet under the cup. Cells are its children,
// each at `place(round, index)`.
ScreenFrame {
    id: root

    readonly property size cell: Qt.size(250, 166)
    readonly property alias prizeLabel: prize.label
    readonly property alias homeButton: home
    default property alias cells: board.data

    signal homeClicked

    function place(round, index) {
        const right = board.width - cell.width;
        const bottom = board.height - cell.height;
        if (round === 0)
            return Qt.rect(index < 2 ? 0 : right, index % 2 * bottom, cell.width, cell.height);
        if (round === 1)
            return Qt.rect(index === 0 ? 196 : right - 196, bottom / 2, cell.width, cell.height);
        return Qt.rect(right / 2, bottom / 2, cell.width, cell.height);
    }

    titleTerm: "Games/TOUR_TITLE"
    closable: false
    headerItems: UserCupTournament {
        width: cups.width
        height: cups.height
        txtCups: cups.label

        KitChip {
            id: cups
            width: 120
            icon: "Art/Icons/trophy"
        }
    }
    content: Item {
        id: board
        anchors.centerIn: parent
        width: 1220
        height: 590

        Repeater {
            model: 2

            // The paths from two quarter-finals to their semi-final.
            Item {
                required property int index

                x: root.place(1, index).x + root.cell.width / 2
                y: root.cell.height / 2
                height: board.height - root.cell.height
                rotation: index * 180

                Rectangle {
                    x: -2
                    width: 4
                    height: parent.height
                    color: Theme.brass
                }
                Rectangle {
                    x: -100
                    y: -2
                    width: 102
                    height: 4
                    color: Theme.brass
                }
                Rectangle {
                    x: -100
                    y: parent.height - 2
                    width: 102
                    height: 4
                    color: Theme.brass
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: 4
            color: Theme.brass
        }
        Rays {
            anchors.centerIn: cup
            width: 290
            height: 290
        }
        Picture {
            id: cup
            anchors.horizontalCenter: parent.horizontalCenter
            y: -12
            width: 170
            height: 170
            sprite: "Art/Tournament/cup"
        }
        KitChip {
            id: prize
            anchors.horizontalCenter: parent.horizontalCenter
            y: 154
            width: 180
            height: 50
            visible: text !== "0"
        }
        KitButton {
            id: home
            objectName: "tourHome"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 490
            width: 260
            height: 68
            icon: "Art/Icons/home"
            term: "Games/RESULT_MAIN_MENU"
            onClicked: root.homeClicked()
        }
    }
}
