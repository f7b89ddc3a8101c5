import QtQuick
import Billiards

Siding {
    id: root

    property point buttonCentre

    panel: sheet
    panelMask: fadeGuard
    sidingAnchor: dot
    buttonAnchor: smallDot
    masseText: degrees
    masseCue: dialCue
    masseIcon: smallCue

    component ContactDot: SidingAnchor {
        x: (parent.width - width) / 2
        y: x
        height: width

        Picture {
            anchors.fill: parent
            sprite: "Art/Controls/spin_dot"
        }
    }

    Button {
        objectName: "spin"
        x: root.buttonCentre.x - width / 2
        y: root.buttonCentre.y - height / 2
        width: 92
        height: 92
        scale: pressed ? 0.94 : 1
        onClicked: root.ShowSiding()

        Picture {
            anchors.fill: parent
            sprite: "Art/Controls/round_plate"
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            width: 66
            height: 66
            sprite: "Art/Controls/spin_ball"

            ContactDot {
                id: smallDot
                width: 14
            }
        }
        Node {
            id: smallCue
            anchors.centerIn: parent
            visible: rotation < 0

            Picture {
                x: 26
                y: -height / 2
                width: 36
                height: 12
                rotation: 180
                fit: Picture.Stretch
                sprite: "Art/Controls/house_cue"
            }
        }
    }
    Node {
        id: sheet
        anchors.fill: parent

        Scrim {
            onTapped: root.HideSiding()
        }
        Blocker {
            anchors.fill: card
        }
        KitPanel {
            id: card
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 34
            width: 780
            height: 500

            KitHeading {
                anchors {
                    horizontalCenter: ball.horizontalCenter
                    top: parent.top
                    topMargin: 18
                }
                term: "Games/CONTROL_SPIN"
            }
            KitLabel {
                anchors {
                    horizontalCenter: ball.horizontalCenter
                    top: ball.bottom
                    topMargin: 14
                }
                fontSize: 20
                term: "Games/CONTROL_SPIN_HINT"
            }
            Picture {
                id: ball
                x: 60
                y: 76
                width: 290
                height: 290
                sprite: "Art/Controls/spin_ball"

                ContactDot {
                    id: dot
                    width: 56
                }
                TouchPad {
                    objectName: "spinPad"
                    anchors.fill: parent
                    anchors.margins: -24
                    dragThreshold: 1
                    onTouched: position => root.OnSiding(position)
                }
            }
            KitHeading {
                anchors {
                    horizontalCenter: dial.horizontalCenter
                    top: parent.top
                    topMargin: 18
                }
                term: "Games/CONTROL_MASSE"
            }
            KitLabel {
                anchors {
                    horizontalCenter: dial.horizontalCenter
                    top: ball.bottom
                    topMargin: 14
                }
                fontSize: 20
                term: "Games/CONTROL_MASSE_HINT"
            }
            Picture {
                id: dial
                x: 430
                y: 70
                width: 300
                height: 300
                sprite: "Art/Controls/masse_dial"

                KitHeading {
                    id: degrees
                    anchors {
                        right: parent.right
                        top: parent.top
                        topMargin: 14
                    }
                    text: "0°"
                }
                Node {
                    id: dialCue
                    x: 40
                    y: 260

                    Picture {
                        x: 30
                        y: -height / 2
                        width: 226
                        height: 24
                        rotation: 180
                        fit: Picture.Stretch
                        sprite: "Art/Controls/house_cue"
                    }
                }
                Picture {
                    anchors.centerIn: dialCue
                    width: 52
                    height: 52
                    sprite: "Art/Controls/spin_ball"
                }
                TouchPad {
                    objectName: "massePad"
                    anchors.fill: parent
                    anchors.margins: -24
                    dragThreshold: 1
                    onTouched: position => root.OnCueDrag(position)
                }
            }
            KitButton {
                objectName: "spinDone"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.bottom
                    bottomMargin: 18
                }
                term: "Games/CONTROL_DONE"
                answersEscape: true
                onClicked: root.HideSiding()
            }
        }
    }
    Blocker {
        id: fadeGuard
        anchors.fill: parent
    }
}
