import QtQuick
import Billiards

// An amount beside its icon.
Node {
    id: root

    property alias icon: symbol.sprite
    property alias text: amount.text
    readonly property alias label: amount
    readonly property alias picture: symbol

    implicitWidth: 170
    implicitHeight: 44
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    KitWell {
        anchors.fill: parent
        anchors.margins: 3
        anchors.leftMargin: root.height / 3
        radius: height / 2
    }
    Picture {
        id: symbol
        anchors.left: parent.left
        width: root.height
        height: root.height
        sprite: "Art/Icons/coin"
    }
    KitLabel {
        id: amount
        anchors.fill: parent
        anchors.leftMargin: root.height + 2
        anchors.rightMargin: 14
        fontSize: root.height / 2
        weight: Font.Black
    }
}
