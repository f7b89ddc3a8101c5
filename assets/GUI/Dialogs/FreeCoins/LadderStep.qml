import QtQuick
import Billiards

// One card of the ladder: lit while it is the one to watch, ticked and dimmed once collected.
VideoBonusItem {
    id: root
    width: 200
    height: 206
    canReward: card
    anim: goods
    imgReward: picture
    txtValue: amount
    tranPar: sparks

    Picture {
        anchors.fill: parent
        anchors.margins: -26
        sprite: "Art/Effects/glow"
        color: Theme.alpha(Theme.gold, 0.7)
        visible: root.current
    }
    Node {
        id: card
        anchors.fill: parent

        KitPanel {
            anchors.fill: parent
            highlighted: root.current
            tint: root.current ? Qt.darker(Theme.blue, 1.2) : Theme.panelLight
        }
        Node {
            id: goods
            x: 30
            y: 18
            width: 140
            height: 120

            Picture {
                id: picture
                anchors.fill: parent
            }
        }
        KitLabel {
            id: amount
            x: 8
            y: 148
            width: parent.width - 16
            height: 40
            fontSize: Theme.fontLarge
            weight: Font.Black
            term: "Feature/LEADERBOARD_REWARDS"
        }
        Node {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            width: 38
            height: 30
            visible: !root.collected

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.well
                border.color: Theme.edge
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 3
                sprite: "Art/Icons/video"
            }
        }
        Node {
            anchors.centerIn: goods
            width: 78
            height: 78
            visible: root.collected

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                border.color: Theme.text
                border.width: 3
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.lighter(Theme.green, 1.3)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.darker(Theme.green, 1.4)
                    }
                }
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 14
                sprite: "Art/Icons/check"
            }
        }
    }
    KitParticles {
        id: sparks
        anchors.centerIn: parent
        width: 140
        height: 120
        playOnEnable: false
    }
}
