import QtQuick
import Billiards

// The look of the ball that it is placed in.
BallLook {
    id: root

    property color color
    // 0 for a ball without one.
    property int number: 0
    property bool striped: false
    // Six red dots, which show a plain ball's spin.
    property bool dotted: false

    readonly property PoolBall ball: parent as PoolBall
    readonly property real diameter: 2 * ball.radius
    // 0 on the cloth, 1 at the bottom of a pocket.
    readonly property real sunk: Math.max(0, Math.min(1, (ball.restingHeight - ball.drawnPosition.y) / 0.8))

    sphere: surface
    shadow: shadowRoot
    refLight: glint
    focusRing: ring

    // Shadows fall to the lower right, so a ball that lies that way is drawn later and none is shaded by a neighbour.
    Binding {
        target: root.ball
        property: "z"
        value: 100 + root.ball.drawnPosition.x - root.ball.drawnPosition.z
    }

    BallShadowRenderer {
        id: shadowRoot
        shadowRenderer: shadowSprite

        WorldSprite {
            id: shadowSprite
            sprite: "Art/Balls/shadow"
            extent: Qt.vector2d(1.4, 1.4).times(root.diameter)
        }
    }

    Follower {
        id: ring
        sprite: "Art/Balls/focus"
        extent: Qt.vector2d(1.9, 1.9).times(root.diameter)
        disableAtAwake: true

        SequentialAnimation on scale  {
            running: ring.visible
            loops: Animation.Infinite

            NumberAnimation {
                from: 0.9
                to: 1.08
                duration: 600
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 0.9
                duration: 600
                easing.type: Easing.InOutSine
            }
        }
    }

    Node {
        id: surface
        scale: 1 - 0.3 * root.sunk

        ShaderEffect {
            readonly property quaternion orientation: root.ball.drawnOrientation
            readonly property color color: root.color
            readonly property real striped: root.striped ? 1 : 0
            readonly property real numbered: root.number > 0 ? 1 : 0
            readonly property real dotted: root.dotted ? 1 : 0
            readonly property real shade: root.sunk
            readonly property Image numeral: Image {
                source: "image://sprite/Art/Balls/numeral_" + Math.max(root.number, 1)
                sourceSize: Qt.size(32, 32)
                mipmap: true
            }

            x: -width / 2
            y: -height / 2
            width: 1.1 * root.diameter * root.unit
            height: width
            fragmentShader: "qrc:/Shaders/ball.frag.qsb"
        }
    }

    Follower {
        id: glint
        sprite: "Art/Balls/glint"
        extent: Qt.vector2d(1, 1).times(root.diameter)
        scale: surface.scale
        opacity: 1 - root.sunk
    }
}
