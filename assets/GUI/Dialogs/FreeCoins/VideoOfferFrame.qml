import QtQuick
import Billiards

// An offer of coins for a video: first the button to watch, then the one to claim.
DialogFrame {
    id: root
    property FreeCoinDialog dialog
    readonly property alias message: words
    readonly property alias watchButton: watch
    readonly property alias claimButton: claim
    width: 560
    height: 500
    onCloseClicked: dialog.ClickCloseDialog()
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 150
        sprite: "Art/Coins/pile_3"
    }
    KitLabel {
        id: words
        y: 240
        width: parent.width
        height: 70
        wrap: true
    }
    KitButton {
        id: watch
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 260
        icon: "Art/Icons/video"
        objectName: "watchVideo"
        term: "Commons/TITLE_WATCH"
        onClicked: root.dialog.ClickWatchVideo()
    }
    KitButton {
        id: claim
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 260
        tone: Button.Gold
        objectName: "claimReward"
        term: "Feature/SHOP_CLAIM"
        onClicked: root.dialog.ClickClaimReward()
    }
}
