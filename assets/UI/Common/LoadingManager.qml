import QtQuick
import Billiards

LoadingManager {
    id: root
    anchors.fill: parent
    z: Theme.layerLoading
    imgLoadingScene: cover
    panelLoading: waiting

    Scrim {
        id: waiting
        visible: false
        color: Theme.shadow

        KitWell {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.78
            width: row.width + 56
            height: 72
            radius: 36

            KitRow {
                id: row
                anchors.centerIn: parent

                Spinner {
                    width: 44
                    height: 44
                }
                KitLabel {
                    term: "Commons/TITLE_LOADING"
                    fontSize: Theme.fontLarge
                }
            }
        }
    }
    Blocker {
        id: cover
        anchors.fill: parent
        visible: false
        opacity: 0

        Backdrop {
        }
        Logo {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -50
        }
    }
}
