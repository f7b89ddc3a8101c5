import QtQuick
import Billiards

// A card that explains a control. Its children are the picture, on a piece of cloth.
TutorialActionDialog {
    id: root
    property alias titleTerm: frame.titleTerm
    property alias textTerm: words.term
    default property alias picture: cloth.data
    z: 101
    panel: frame
    btAction: action
    txtTime: countdown
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 680
        height: 530
        closable: false
        Rectangle {
            id: cloth
            width: parent.width
            height: 240
            radius: Theme.radius
            color: "#1c8a4d"
            border.color: Theme.brassDark
            border.width: 4
            clip: true
        }
        KitLabel {
            id: words
            y: 248
            width: parent.width
            height: 98
            wrap: true
        }
        KitButton {
            id: action
            objectName: "gotIt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            term: "Tutorial/GOT_IT"
            onClicked: root.OnClickTutorial()
            KitLabel {
                id: countdown
                x: Reading.rightToLeft ? action.width - 200 - width : 200
                width: 50
                height: 56
                followsReading: true
            }
        }
    }
}
