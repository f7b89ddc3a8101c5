import QtQuick
import Billiards

// The grand box at the top of the ladder, and when the day's ladder starts over.
VideoBonusRightItem {
    id: root
    width: 260
    height: 176
    boxFinal: box
    txtTimeReset: resetTime

    KitLadderBox {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 150
        height: 122
    }
    KitLabel {
        y: 126
        width: parent.width
        height: 24
        fontSize: Theme.fontSmall
        color: Theme.textSoft
        term: "Feature/VIDEOBONUS_RESET"
    }
    KitHeading {
        id: resetTime
        y: 148
        width: parent.width
        height: 28
        fontSize: Theme.fontBody
    }
}
