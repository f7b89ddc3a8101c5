import QtQuick
import Billiards

Toggle {
    id: root
    implicitWidth: 104
    implicitHeight: 56

    KitWell {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        radius: height / 2
        color: root.isOn ? Qt.darker(Theme.green, 1.25) : Theme.well
    }
    ButtonFace {
        objectName: root.objectName + "Knob"
        // The knob slides to 25 units either side of the switch's middle.
        x: (root.width - width) / 2 + (root.isOn ? 25 : -25)
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 52
        radius: 25
        depth: 3
        color: root.isOn ? Theme.goldLight : Theme.grey

        Behavior on x  {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutQuad
            }
        }
    }
}
