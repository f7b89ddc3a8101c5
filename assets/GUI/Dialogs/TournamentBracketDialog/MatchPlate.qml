import QtQuick
import Billiards

// The card of one match in a bracket, with a line for its state above the two seats.
KitPanel {
    readonly property alias header: status
    readonly property alias versus: mark
    readonly property alias glow: outline

    anchors.fill: parent

    KitWell {
        x: 8
        y: 8
        width: parent.width - 16
        height: 30
        radius: 9

        KitLabel {
            id: status
            x: 6
            width: parent.width - 12
            height: parent.height
            fontSize: Theme.fontSmall
            color: Theme.goldLight
            term: "Games/TOUR_BRACKET_WAITING"
        }
    }
    KitHeading {
        id: mark
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        fontSize: Theme.fontBody
        color: Theme.gold
        term: "Games/TOUR_VERSUS"
    }
    Node {
        id: outline
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }
}
