import QtQuick
import Billiards

FindTourDialog {
    id: root
    panel: frame
    lightProcess: [first.light, second.light, third.light, fourth.light, fifth.light]

    component Lamp: Picture {
        readonly property alias light: glow

        width: 96
        height: 96
        sprite: "Art/Tournament/lamp_off"

        Picture {
            id: glow
            anchors.fill: parent
            sprite: "Art/Tournament/lamp_on"
        }
    }

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 620
        height: 540
        titleTerm: "Games/TOUR_TITLE"
        closable: false

        Rays {
            anchors.centerIn: cup
            width: 250
            height: 250
        }
        Picture {
            id: cup
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 200
            height: 200
            sprite: "Art/Tournament/cup"
        }
        KitLabel {
            y: 218
            width: parent.width
            height: 36
            fontSize: Theme.fontLarge
            term: "Games/TOUR_SEARCHING"
        }
        // The lamps light up from the side a reader starts from.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 256
            LayoutMirroring.enabled: Reading.rightToLeft

            Lamp {
                id: first
            }
            Lamp {
                id: second
            }
            Lamp {
                id: third
            }
            Lamp {
                id: fourth
            }
            Lamp {
                id: fifth
            }
        }
        KitButton {
            objectName: "cancelTour"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            tone: Button.Red
            answersEscape: true
            term: "Games/TOUR_CANCEL"
            onClicked: root.CancelTour()
        }
    }
}
