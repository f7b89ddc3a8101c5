import QtQuick
import Billiards

// A border to pick, ticked while it is the player's.
ChangeBorderItem {
    id: root
    width: 120
    height: 120
    toggle: choice
    imgBorder: frame
    tranTick: tick
    Toggle {
        id: choice
        objectName: "borderCell"
        anchors.fill: parent
        exclusive: true
        onIsOnChanged: root.OnClickSelect()
        KitPanel {
            anchors.fill: parent
            highlighted: choice.isOn
        }
        Picture {
            id: frame
            anchors.fill: parent
            anchors.margins: 10
        }
    }
    Picture {
        id: tick
        x: parent.width - 34
        y: 4
        width: 30
        height: 30
        visible: false
        sprite: "Art/Icons/check"
        color: Theme.textGood
    }
}
