import QtQuick
import Billiards

PleaseWaitDialog {
    panel: card

    Scrim {
    }
    KitPanel {
        id: card
        width: 440
        height: 140
        radius: 26
        highlighted: true

        KitRow {
            anchors.centerIn: parent
            spacing: Theme.margin

            Spinner {
            }
            KitHeading {
                width: Math.min(implicitWidth, 300)
                term: "Commons/TITLE_PLEASE_WAIT"
            }
        }
    }
}
