import QtQuick
import Billiards

GameManager {
    id: root
    anchors.fill: parent
    z: Theme.layerLog

    Loader {
        width: parent.width / 2
        height: parent.height
        active: root.isLog
        sourceComponent: KitScroll {
            KitColumn {
                KitLabel {
                    width: root.width / 2
                    text: root.message
                    fontSize: 26
                    align: Text.AlignLeft
                    wrap: true
                }
                KitButton {
                    text: "Clear"
                    tone: Button.Blue
                    onClicked: root.message = ""
                }
            }
        }
    }
}
