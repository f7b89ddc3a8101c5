import QtQuick
import Billiards

// The look of a seat: the avatar with its level and turn timer, the name, and the balls still to pot. The avatar is at
// the right-hand end, or with `mirrored` at the left. Its children lie under the name, for a mode without groups.
Node {
    id: root

    property bool mirrored: false
    // A seat whose player has no profile to show keeps its avatar still under a tap.
    property bool opensProfile: true
    property alias ballCount: balls.count
    readonly property alias nameLabel: nickname
    readonly property alias levelLabel: level
    readonly property alias avatar: face
    readonly property alias avatarBorder: frame
    readonly property alias timer: clock
    readonly property alias ballRow: balls
    readonly property alias bubble: speech
    default property alias content: lower.data

    signal avatarClicked

    implicitWidth: 440
    implicitHeight: 100

    KitPanel {
        x: root.mirrored ? 40 : 0
        y: 5
        width: parent.width - 40
        height: 88
        radius: 18
    }
    Item {
        x: root.mirrored ? portrait.width + 18 : 18
        width: parent.width - portrait.width - 36
        height: parent.height

        KitLabel {
            id: nickname
            y: 10
            width: parent.width
            height: 32
            weight: Font.Black
            align: root.mirrored ? Text.AlignLeft : Text.AlignRight
        }
        Item {
            id: lower
            y: 47
            width: parent.width
            height: 38

            BallRow {
                id: balls
                x: root.mirrored ? 0 : parent.width - width
                ballSize: 38
                mirrored: !root.mirrored
            }
        }
    }
    Button {
        id: portrait
        objectName: "seatAvatar"
        interactable: root.opensProfile
        x: root.mirrored ? 0 : parent.width - width
        width: 100
        height: 100
        onClicked: root.avatarClicked()

        PressScale {
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: Theme.night
            }
            AvatarPicture {
                id: face
                anchors.centerIn: parent
                width: 74
                height: 74
            }
            Picture {
                id: frame
                anchors.centerIn: parent
                width: 94
                height: 94
            }
            ITimer {
                id: clock
                anchors.fill: parent
                m_Image: ring

                Picture {
                    id: ring
                    anchors.fill: parent
                    sprite: "Art/Hud/timer_ring"
                    fillFrom: Picture.Clockwise
                    fillAmount: 0
                    color: fillAmount > 0.8 ? Theme.red : fillAmount > 0.6 ? Theme.gold : Theme.textGood
                }
            }
            Picture {
                x: root.mirrored ? -8 : parent.width - width + 8
                y: parent.height - height + 6
                width: 42
                height: 42
                sprite: "Art/Icons/star"
                // Friends who share a device have no level.
                visible: level.text !== "0"

                KitLabel {
                    id: level
                    x: 10
                    y: 13
                    width: 22
                    height: 20
                    fontSize: 16
                    weight: Font.Black
                    color: Theme.ink
                    shadow: false
                }
            }
        }
    }
    // Beside the panel, so that it is not dimmed with it.
    SpeechBubble {
        id: speech
        parent: root.parent
        y: 112
        width: parent.width
        mirrored: root.mirrored
    }
}
