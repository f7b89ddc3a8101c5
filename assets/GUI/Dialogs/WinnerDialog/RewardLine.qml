import QtQuick
import Billiards

WinGameAddBooster {
    width: 250
    height: 44
    imgIcon: icon
    gIconText: word
    txtValue: amount
    imgRing: ring
    tfContent: line
    Node {
        id: line
        width: parent.width
        height: parent.height
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true
        KitWell {
            anchors.fill: parent
            radius: height / 2
        }
        Picture {
            id: ring
            anchors.left: parent.left
            anchors.leftMargin: 8
            width: 44
            height: 44
            sprite: "Art/Effects/glow"
            color: Theme.gold
        }
        Picture {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 10
            y: 2
            width: 40
            height: 40
        }
        KitHeading {
            id: word
            anchors.left: parent.left
            anchors.leftMargin: 8
            width: 46
            height: parent.height
            fontSize: 20
        }
        KitLabel {
            id: amount
            anchors.left: parent.left
            anchors.leftMargin: 60
            width: parent.width - 70
            height: parent.height
            align: Text.AlignLeft
            weight: Font.Black
        }
    }
}
