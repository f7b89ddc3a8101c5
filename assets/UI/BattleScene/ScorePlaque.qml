import QtQuick
import Billiards

// The score of a series that is played for nothing else.
HudPlaque {
    readonly property alias scoreLabel: score

    KitLabel {
        // Room for the taller scripts, such as Arabic, around the line where a Latin caption sits.
        y: -5
        width: parent.width
        height: 34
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
