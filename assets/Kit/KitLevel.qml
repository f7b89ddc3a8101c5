import QtQuick
import Billiards

// A level on its star, and the bar towards the next. Given a `levelInfo`, a tap opens that and a tap elsewhere closes it.
UserLevel {
    id: root

    imgLevelBar: bar
    bg: bar
    particle: marker
    levelText: number
    implicitWidth: 220
    implicitHeight: 44
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    PointerArea {
        parent: root.Window.contentItem
        anchors.fill: parent
        visible: root.levelInfo !== null && root.levelInfo.visible
        onTapped: root.OnDeselect()
    }
    KitBar {
        id: bar
        anchors.fill: parent
        anchors.leftMargin: root.height * 0.72
        anchors.topMargin: root.height * 0.3
        anchors.bottomMargin: root.height * 0.22
        barColor: Theme.blue
        fillAmount: 0.08

        Picture {
            id: marker
            width: root.height * 0.7
            height: width
            sprite: "Art/Effects/spark"
        }
    }
    Picture {
        anchors.left: parent.left
        width: root.height
        height: root.height
        scale: 1.15
        sprite: "Art/Icons/star"

        KitLabel {
            id: number
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.height * 0.04
            width: parent.width * 0.5
            fontSize: root.height * 0.38
            weight: Font.Black
            color: Theme.ink
            shadow: false
        }
    }
    PointerArea {
        objectName: "level"
        anchors.centerIn: parent
        width: parent.width
        height: Math.max(parent.height, 56)
        visible: root.levelInfo !== null
        onTapped: root.OnSelect()
    }
}
