import QtQuick
import Billiards

// The look of both text bubbles.
TutorialContentDialog {
    id: root
    // The face of whoever speaks; none by default.
    property alias speaker: face.sprite
    z: 100
    panel: bubble
    txtContent: words
    txtTime: countdown
    canContinue: prompt
    tranTap: catcher
    Blocker {
        id: catcher
        objectName: "continueLesson"
        anchors.fill: parent
        onTapped: root.OnClickTap()
    }
    KitPanel {
        id: bubble
        width: face.width > 0 ? 680 : 580
        height: prompt.visible ? 170 : 136
        radius: 22
        tint: Theme.panel
        highlighted: true
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true
        Picture {
            id: face
            anchors.left: parent.left
            anchors.leftMargin: 18
            y: 18
            width: sprite ? 100 : 0
            height: 100
            Picture {
                anchors.centerIn: parent
                width: 128
                height: 128
                sprite: "Art/Borders/plain"
                visible: face.width > 0
            }
        }
        KitLabel {
            id: words
            anchors.left: face.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 30
            y: 14
            height: 108
            wrap: true
            fontSize: 24
        }
        KitRow {
            id: prompt
            anchors.horizontalCenter: parent.horizontalCenter
            y: 126
            // The bubble's mirroring turns this row, which puts the countdown after the prompt in either direction.
            Row {
                spacing: Theme.gap
                KitLabel {
                    id: tap
                    term: "Tutorial/TAP_TO_CONTINUE"
                    color: Theme.gold
                }
                // As tall as the prompt, whose letters may stand taller, so that the two share a line.
                KitLabel {
                    id: countdown
                    height: tap.height
                    color: Theme.gold
                    followsReading: true
                }
            }
        }
    }
}
