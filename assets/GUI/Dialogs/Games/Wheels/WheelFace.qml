import QtQuick
import Billiards

// A wheel in its rim, under its pointer.
Node {
    id: root

    // The small wheel of multipliers, in place of the one of prizes.
    property bool mini: false
    property bool excited: false
    readonly property alias circle: circle
    // The kind of slot that each position of the prize wheel is painted for, anticlockwise from the pointer.
    readonly property var kinds: [3, 0, 4, 1, 5, 0, 2, 1]

    width: mini ? 290 : 580
    height: width

    WheelCircle {
        id: circle
        width: root.width
        height: root.height

        Picture {
            anchors.fill: parent
            sprite: root.mini ? "Art/Wheel/multipliers" : "Art/Wheel/prizes"
        }
        Repeater {
            model: 8
            WheelItem {
                required property int index

                type: root.mini ? -1 : root.kinds[index]
                width: root.width
                height: root.height
                rotation: -45 * index
                booster: prize
                tranBlack: shade

                TextCurrency {
                    id: prize
                    x: (root.width - width) / 2
                    y: root.mini ? 24 : 44
                    width: root.mini ? 64 : 136
                    height: root.mini ? 50 : 140
                    imgIcon: symbol
                    txtValue: amount

                    Picture {
                        id: symbol
                        x: root.mini ? 18 : 23
                        y: root.mini ? 0 : 48
                        width: root.mini ? 46 : 90
                        height: width
                    }
                    KitHeading {
                        id: amount
                        x: root.mini ? 4 : 0
                        width: root.mini ? 20 : parent.width
                        height: 50
                        color: Theme.text
                        fontSize: root.mini ? 26 : 34
                    }
                }
                Picture {
                    id: shade
                    anchors.fill: parent
                    sprite: "Art/Wheel/shade"
                    visible: false
                }
            }
        }
    }
    Picture {
        anchors.fill: parent
        sprite: "Art/Wheel/rim"
    }
    Picture {
        id: lights
        anchors.fill: parent
        sprite: "Art/Wheel/lights"

        SequentialAnimation {
            running: root.visible
            loops: Animation.Infinite
            PauseAnimation {
                duration: 150
            }
            ScriptAction {
                script: lights.rotation += root.excited ? 15 : 0
            }
            PauseAnimation {
                duration: 150
            }
            ScriptAction {
                script: lights.rotation += root.excited ? 15 : 0
            }
            PauseAnimation {
                duration: 150
            }
            ScriptAction {
                script: lights.rotation = (lights.rotation + 15) % 30
            }
        }
    }
    Picture {
        x: (parent.width - width) / 2
        y: -height * 0.3
        width: root.mini ? 40 : 68
        height: width
        sprite: "Art/Wheel/pointer"
    }
}
