import QtQuick
import Billiards

// The return tray under the lower rail: a chute that falls gently from its entry on the right to the end stop.
BallStorageRack {
    entry: entryPoint
    forcePoint: chute

    WorldSprite {
        localPosition: chute.localPosition
        sprite: "Art/Tables/tray"
        extent: Qt.vector2d(5.8, 0.5)
    }

    // Higher than the cloth, so that no cast along the table meets a ball in it.
    WorldNode {
        id: chute
        localPosition: Qt.vector3d(-7.595, -1.5, -3.33)
        localEuler: Qt.vector3d(0, 0, 1.5)

        WorldNode {
            id: entryPoint
            localPosition: Qt.vector3d(2.55, 0, 0)
        }
        ColliderNode {
            objectName: "Tray floor"
            localPosition: Qt.vector3d(0, -0.342, 0)
            halfExtents: Qt.vector3d(3, 0.2, 0.2)
            friction: 0.6
        }
        ColliderNode {
            objectName: "Tray Destination"
            localPosition: Qt.vector3d(-2.88, 0, 0)
            halfExtents: Qt.vector3d(0.2, 0.3, 0.2)
        }
        Repeater {
            model: [-0.165, 0.165]

            ColliderNode {
                required property real modelData

                objectName: "Tray side"
                localPosition: Qt.vector3d(0, 0, modelData)
                halfExtents: Qt.vector3d(3, 0.3, 0.02)
            }
        }
    }
}
