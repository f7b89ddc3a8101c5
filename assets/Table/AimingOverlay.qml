import QtQuick
import Billiards

CueAndGuidelines {
    id: root

    readonly property real ballRadius: 12.5

    panel: content
    aimLine: aim
    cueBallLine: deflection
    targetBallLine: path
    ghostBall: ghost
    forbiddenMark: forbidden
    cueNode: cuePivot
    imgCue: cue

    Node {
        id: content
        anchors.fill: parent

        AimLine {
            id: aim
            startGap: root.ballRadius + 1
            endGap: root.ballRadius
        }
        AimLine {
            id: deflection
            startGap: root.ballRadius
        }
        AimLine {
            id: path
        }
        Picture {
            id: ghost
            width: 2.3 * root.ballRadius
            height: width
            sprite: "Art/Controls/ghost_ball"
        }
        Picture {
            id: forbidden
            width: ghost.width
            height: width
            sprite: "Art/Controls/forbidden"
        }
        Node {
            id: cuePivot

            Picture {
                id: cue
                x: -width - root.ballRadius - 3
                y: -height / 2
                width: 480
                height: 20
                fit: Picture.Stretch
                sprite: "Art/Controls/house_cue"

                // The shadow falls down the screen whichever way the cue points.
                Picture {
                    readonly property real turn: cuePivot.rotation * Math.PI / 180
                    x: 6 * Math.sin(turn)
                    y: 6 * Math.cos(turn)
                    z: -1
                    width: cue.width
                    height: cue.height
                    fit: Picture.Stretch
                    sprite: cue.sprite
                    color: "black"
                    opacity: 0.28
                }
            }
        }
    }
}
