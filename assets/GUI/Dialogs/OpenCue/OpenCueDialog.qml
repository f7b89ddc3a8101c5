import QtQuick
import Billiards

OpenCueDialog {
    id: root
    panel: frame
    plate: cue
    btnUse: use
    txtUse: use.label

    Scrim {
    }
    Rays {
        anchors.centerIn: parent
        width: 1100
        height: 1100
    }
    DialogFrame {
        id: frame
        width: 900
        height: 440
        titleTerm: "Feature/CUE_NEW"
        onCloseClicked: root.ClickCloseDialog()

        KitCuePlate {
            id: cue
            width: parent.width
            height: 240
        }
        KitParticles {
            width: parent.width
            height: 160
            looping: true
            count: 8
            speed: 40
        }
        KitButton {
            id: use
            objectName: "useCue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 240
            onClicked: root.ClickUsing()
        }
    }
}
