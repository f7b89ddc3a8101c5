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
    // A target that has been hidden or scrolled off the screen cannot be pressed, so then a tap anywhere ends the step.
    Blocker {
        anchors.fill: parent
        visible: root.isModal && !root.isCovered && (!root.isTargetShown || !root.contains(Qt.point(spot.x + spot.width / 2, spot.y + spot.height / 2)))
        onTapped: root.OnClickTutorial()
    }
    Node {
        id: spot
        objectName: "highlight"
        visible: !root.isCovered && root.isTargetShown
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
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
