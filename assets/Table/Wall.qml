import QtQuick
import Billiards

// An upright wall with round ends. `from` and `to` are the x and z of its middle line, a radius behind its face.
ColliderNode {
    property vector2d from
    property vector2d to
    readonly property vector2d run: to.minus(from)

    localPosition: Qt.vector3d(from.x + run.x / 2, 0, from.y + run.y / 2)
    localEuler: Qt.vector3d(0, Math.atan2(run.x, run.y) * 180 / Math.PI, 0)
    halfExtents: Qt.vector3d(0, 1.6, run.length() / 2)
    radius: 0.07
    friction: 0.2
    restitution: 0.8
    layerName: "Outline"
}
