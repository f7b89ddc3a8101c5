import QtQuick
import Billiards

// What a seat says, under its avatar.
ChatBubble {
    id: root
    property bool mirrored: false
    canContent: words
    txtContent: line
    canEmoji: face
    // A balloon that has faded out is hidden, so that the emoji in it holds still.
    component Balloon: Node {
        opacity: 0
        visible: opacity > 0
        Rectangle {
            x: (root.mirrored ? 50 : parent.width - 50) - 10
            y: -8
            width: 20
            height: 20
            rotation: 45
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
        }
    }
    Balloon {
        id: words
        x: root.mirrored ? 0 : root.width - width
        height: 54
        KitLabel {
            id: line
            anchors.fill: parent
            anchors.margins: 10
            color: Theme.ink
            shadow: false
        }
    }
    Balloon {
        id: face
        x: root.mirrored ? 0 : root.width - width
        width: 100
        height: 88
    }
}
