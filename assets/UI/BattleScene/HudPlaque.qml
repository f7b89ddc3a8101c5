import QtQuick
import Billiards

// A brass-edged plate for what a HUD shows between its seats.
Item {
    default property alias content: inside.data

    implicitWidth: 168
    implicitHeight: 100

    BrassTrim {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        radius: 18
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        radius: 15
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.night
            }
        }

        Item {
            id: inside
            anchors.fill: parent
            anchors.margins: 8
        }
    }
}
