import QtQuick
import Billiards
import "../Table"

PoolBallScene {
    id: root

    dialog: dialogs
    // Below the seats, the pot and the chat bubbles under the avatars.
    noticeTop: 200

    PoolGame {
        fireSlider: controls.fireSlider
        controlCue: controls.controlCue
        cueOperateArea: controls.cueOperateArea
        ballInHand: controls.ballInHand
        panelMask: controls.panelMask
        topPanel: hud
        buttonCues: cues
        buttonMenu: menu
    }

    Picture {
        anchors.fill: parent
        sprite: "Art/Tables/floor"
        fit: Picture.Cover
    }
    PoolTable {
        anchors.fill: parent
    }
    Controls {
        id: controls
        anchors.fill: parent
    }
    Node {
        id: hud
        anchors.fill: parent
    }
    KitIconButton {
        id: menu
        objectName: "menu"
        anchors {
            left: parent.left
            top: parent.top
            margins: 14
        }
        width: 64
        height: 64
        icon: "Art/Icons/menu"
        onClicked: root.ClickMenu()
    }
    KitIconButton {
        id: cues
        objectName: "cues"
        anchors {
            right: parent.right
            top: parent.top
            margins: 14
        }
        width: 64
        height: 64
        icon: "Art/Icons/cue"
        onClicked: root.ClickBuyCue()
    }
    Node {
        id: dialogs
        anchors.fill: parent
        z: 10
    }
}
