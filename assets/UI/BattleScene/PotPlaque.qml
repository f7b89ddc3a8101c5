import QtQuick
import Billiards

// The pot, over one more line: the score of the series, or the round of a tournament.
HudPlaque {
    readonly property alias potLabel: pot
    readonly property alias lowerLabel: lower

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Picture {
            width: 32
            height: 34
            sprite: "Art/Icons/coin"
        }
        KitHeading {
            id: pot
            width: Math.min(implicitWidth, 108)
            height: 34
            fontSize: Theme.fontLarge
            text: "0"
        }
    }
    KitLabel {
        id: lower
        anchors.bottom: parent.bottom
        width: parent.width
        height: 30
        weight: Font.Black
    }
}
