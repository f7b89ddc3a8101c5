import QtQuick
import Billiards

// The table with its sixteen balls. The long side runs along x, with the head of the table on the left.
Pools {
    id: root

    // The height of the centre of a ball on the cloth.
    readonly property real level: -2.287017
    readonly property list<color> ballColors: ["#f7c21a", "#1f55c9", "#dc2f26", "#6a2fa8", "#f27a16", "#168a45", "#8c1f24", "#15171c"]
    // Yellow, green, brown, blue, pink and black, worn by balls 3 to 8 in snooker.
    readonly property list<color> snookerColors: ["#f4c81c", "#15803f", "#7b4a22", "#1d52c4", "#ee8fb3", "#15171c"]

    component Spot: WorldNode {
        property vector2d at

        localPosition: Qt.vector3d(at.x, -2.287017, at.y)
    }

    cueBallOrigin: headSpot
    black8Origin: rackSpot
    centerOrigin: centreSpot
    snookerOrigin: [yellowSpot, greenSpot, brownSpot, centreSpot, pinkSpot, blackSpot]
    otherObjects: extras

    Spot {
        id: headSpot
        at: Qt.vector2d(-10.3, 0)
    }
    Spot {
        id: centreSpot
        at: Qt.vector2d(-7.595, 0)
    }
    Spot {
        id: rackSpot
        at: Qt.vector2d(-4.5375, 0)
    }
    Spot {
        id: yellowSpot
        at: Qt.vector2d(-9.95, -0.85)
    }
    Spot {
        id: greenSpot
        at: Qt.vector2d(-9.95, 0.85)
    }
    Spot {
        id: brownSpot
        at: Qt.vector2d(-9.95, 0)
    }
    Spot {
        id: pinkSpot
        at: Qt.vector2d(-5.4, 0)
    }
    Spot {
        id: blackSpot
        at: Qt.vector2d(-3.3, 0)
    }

    // The break is played from the head quarter.
    Constraint {
        tableMin: Qt.vector3d(-12.63, root.level - 0.01, -2.5)
        tableMax: Qt.vector3d(-2.56, root.level + 0.01, 2.5)
        firstRoundMin: Qt.vector3d(-12.63, root.level - 0.01, -2.5)
        firstRoundMax: Qt.vector3d(-10.1125, root.level + 0.01, 2.5)
    }
    LightSource {
        localPosition: Qt.vector3d(-24, 10, 22)
    }
    TemporarySlot {
        localPosition: Qt.vector3d(0, 0, 100)
    }

    WorldSprite {
        localPosition: centreSpot.localPosition
        sprite: "Art/Tables/shadow"
        extent: Qt.vector2d(12.3, 7.24)
    }
    Tray {
        anchors.fill: parent
    }
    TableSprite {
        localPosition: centreSpot.localPosition
        sprTable: cloth
        sprRail: rails
        sprSticker: sticker

        WorldSprite {
            id: cloth
            sprite: "Art/Tables/classic"
            extent: Qt.vector2d(11.3, 6.24)
        }
        WorldSprite {
            id: sticker
            extent: Qt.vector2d(2, 2)
            opacity: 0.5
        }
        WorldSprite {
            id: rails
            sprite: "Art/Tables/classic_rails"
            extent: cloth.extent
        }
    }
    Slate {
        localPosition: centreSpot.localPosition
    }

    WorldNode {
        id: extras
        objectName: "OtherObjects"
    }

    WhiteBall {
        objectName: "WhiteBall"
        ballID: 0
        ballType: BallType.WHITE
        localPosition: headSpot.localPosition
        localEuler: Qt.vector3d(28, 20, -24)

        BallSkin {
            color: "#fdfaf0"
            dotted: true
        }
    }
    Repeater {
        model: 15

        PoolBall {
            id: ball

            required property int index

            objectName: "Ball " + ballID
            ballID: index + 1
            ballType: ballID < 8 ? BallType.SOLID : ballID > 8 ? BallType.STRIPE : BallType.BLACK
            localPosition: Qt.vector3d(-9.7 + 0.3 * index, root.level, 2)
            // Number up, but each a little askew, as if racked by hand.
            localEuler: Qt.vector3d(9 * Math.sin(index * 2.4), 32 * Math.sin(index * 1.7), 9 * Math.cos(index * 3.1))

            BallSkin {
                readonly property bool colour: root.snooker && ball.ballID >= 3 && ball.ballID <= 8

                color: colour ? root.snookerColors[ball.ballID - 3] : root.ballColors[ball.index % 8]
                number: colour ? 0 : ball.ballID
                striped: number > 8
            }
        }
    }
}
