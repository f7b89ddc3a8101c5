import QtQuick
import Billiards

TutorialClickDialog {
    id: root
    z: 99
    panel: spot
    rectBt: spot
    rectBorder: pulse
    component Shade: Blocker {
        visible: root.isModal && !root.isCovered
        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.night, 0.6)
        }
    }
    Shade {
        width: root.width
        height: spot.y
    }
    Shade {
        y: spot.y + spot.height
        width: root.width
        height: root.height - y
    }
    Shade {
        y: spot.y
        width: spot.x
        height: spot.height
    }
    Shade {
        x: spot.x + spot.width
        y: spot.y
        width: root.width - x
        height: spot.height
    }
    // Until the target comes into view, taps wait; once it cannot be pressed, a tap anywhere ends the step.
    Blocker {
        anchors.fill: parent
        visible: root.isModal && !root.isCovered && !root.isTargetShown
        onTapped: {
            if (root.isTargetLost)
                root.OnClickTutorial();
        }
    }
    Node {
        id: spot
        objectName: "highlight"
        visible: !root.isCovered && root.isTargetShown
        Rectangle {
            anchors.fill: parent
            anchors.margins: -root.edge
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.gold
            border.width: 5
        }
        Node {
            id: pulse
            anchors.centerIn: parent
            width: parent.width * 1.5
            height: parent.height * 1.5
            opacity: 0
            Rectangle {
                anchors.fill: parent
                radius: 24
                color: "transparent"
                border.color: Theme.text
                border.width: 6
            }
        }
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                mouse.accepted = false;
                root.OnClickTutorial();
            }
        }
    }
}
