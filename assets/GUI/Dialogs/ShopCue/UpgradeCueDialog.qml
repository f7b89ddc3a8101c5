import QtQuick
import Billiards

UpgradeCueDialog {
    id: root
    panel: frame
    show: stage
    txtName: frame.title
    btnClose: frame.closeButton
    btnUse: use
    txtUse: use.label

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 840
        height: 520
        onCloseClicked: root.ClickCloseDialog()

        UpgradeStage {
            id: stage
            anchors.horizontalCenter: parent.horizontalCenter
            cueName: frame.title.text
            y: 8
        }
        KitButton {
            id: use
            objectName: "useCue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 240
            onClicked: root.OnClickUse()
        }
    }
}
