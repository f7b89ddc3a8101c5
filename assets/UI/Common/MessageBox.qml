import QtQuick
import Billiards

MessageBox {
    id: root
    anchors.fill: parent
    z: Theme.layerMessage
    canvasGroup: scrim
    panel: frame
    txtTitle: frame.title
    txtContent: content
    txtOk: ok.label
    txtYes: yes.label
    txtNo: no.label
    btnOk: ok
    btnLeft: no
    btnRight: yes

    Scrim {
        id: scrim
        visible: false

        DialogFrame {
            id: frame
            width: 620
            height: 360
            closable: false

            KitLabel {
                id: content
                width: parent.width
                height: buttons.y - Theme.gap
                fontSize: Theme.fontLarge
                wrap: true
            }
            KitRow {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: Theme.margin

                KitButton {
                    id: ok
                    objectName: "messageOk"
                    width: 220
                    onClicked: root.OnClickOk()
                }
                KitButton {
                    id: no
                    objectName: "messageNo"
                    width: 220
                    tone: Button.Blue
                    onClicked: root.OnClickCancel()
                }
                KitButton {
                    id: yes
                    objectName: "messageYes"
                    width: 220
                    onClicked: root.OnClickYes()
                }
            }
        }
    }
}
