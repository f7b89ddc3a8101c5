import QtQuick
import Billiards

// The two ways on from a finished game of one's own: back to the menu, or the same game again.
KitButtonRow {
    id: buttons

    signal mainMenuClicked
    signal playAgainClicked

    KitButton {
        objectName: "mainMenu"
        width: 250
        height: 68
        tone: Button.Blue
        icon: "Art/Icons/home"
        term: "Games/RESULT_MAIN_MENU"
        onClicked: buttons.mainMenuClicked()
    }
    KitButton {
        objectName: "playAgain"
        width: 250
        height: 68
        icon: "Art/Icons/refresh"
        term: "Games/RESULT_PLAY_AGAIN"
        onClicked: buttons.playAgainClicked()
    }
}
