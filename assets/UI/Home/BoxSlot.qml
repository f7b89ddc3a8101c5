import QtQuick
import Billiards

IconBoxBooster {
    id: root

    property alias sprite: chest.sprite

    width: 128
    height: 94
    followsProfile: true
    txtValue: count.label
    onAnimRestarted: {
        chest.rotation = 0;
        if (root.haveBoxes)
            wobble.restart();
    }

    Button {
        anchors.fill: parent
        interactable: root.haveBoxes
        onClicked: root.OnClick()

        PressScale {
            KitWell {
                anchors.fill: parent
            }
            KitPanel {
                anchors.fill: parent
                visible: root.haveBoxes
                highlighted: true
            }
            Picture {
                id: chest
                anchors.centerIn: parent
                // Small enough to stay in the slot as it wobbles.
                width: 84
                height: 84
                opacity: root.haveBoxes ? 1 : 0.35
                transformOrigin: Item.Bottom

                SequentialAnimation on rotation  {
                    id: wobble
                    running: root.haveBoxes
                    loops: Animation.Infinite

                    PauseAnimation {
                        duration: 1800
                    }
                    NumberAnimation {
                        to: -7
                        duration: 80
                    }
                    NumberAnimation {
                        to: 7
                        duration: 130
                    }
                    NumberAnimation {
                        to: 0
                        duration: 400
                        easing.type: Easing.OutElastic
                    }
                }
            }
            // Inside the slot's corner, so that the tutorial's frame on the slot holds the count too.
            KitBadge {
                id: count
                x: parent.width - width - 4
                y: 4
                visible: root.haveBoxes
            }
        }
    }
}
