import QtQuick
import Billiards

// The score of a series that is played for nothing else.
HudPlaque {
    readonly property alias scoreLabel: score

    KitLabel {
        width: parent.width
        height: 24
        fontSize: Theme.fontSmall
        color: Theme.textSoft
        term: "Games/HUD_GAMES_WON"
    }
    KitHeading {
        id: score
        anchors.bottom: parent.bottom
        width: parent.width
        height: 42
    }
}
