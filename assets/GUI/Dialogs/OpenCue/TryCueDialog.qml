import QtQuick
import Billiards

TryCueDialog {
    id: root
    panel: frame
    plate: cue

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 900
        height: 480
        titleTerm: "Feature/CUE_TRY_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        KitLabel {
            width: parent.width
            height: 36
            term: "Feature/CUE_TRY_DES"
        }
        KitCuePlate {
            id: cue
            y: 48
            width: parent.width
            height: 236
        }
        KitButton {
            objectName: "tryCue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            icon: "Art/Icons/video"
            term: "Feature/CUE_TRY"
            onClicked: root.ClickTryCue()
        }
    }
}
