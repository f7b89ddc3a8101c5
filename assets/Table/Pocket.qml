import QtQuick
import Billiards

// One pocket, placed on its aiming point with its forward axis pointing out of the table.
// tools/art/tables.py draws the same measures.
WorldNode {
    id: root

    property alias pocketIndex: trigger.pocketIndex
    required property bool isCorner
    required property real yaw

    // Where the right-hand cushion's middle line ends, and one of the two decoys.
    readonly property vector2d nose: isCorner ? Qt.vector2d(0.385, -0.286) : Qt.vector2d(0.39, 0.07)
    readonly property vector2d decoy: isCorner ? Qt.vector2d(0.62, -0.62) : Qt.vector2d(0.85, 0)
    // The hole stops short of the placement bounds, so that a ball put down by hand never drops.
    readonly property real holeDepth: isCorner ? 0.1414 : 0.26
    readonly property real holeRadius: isCorner ? 0.31 : 0.27
    // The hole as the bed wants it, in the parent's space.
    readonly property vector3d hole: {
        const angle = yaw * Math.PI / 180;
        return Qt.vector3d(localPosition.x + holeDepth * Math.sin(angle), localPosition.z + holeDepth * Math.cos(angle), holeRadius);
    }

    localEuler: Qt.vector3d(0, yaw, 0)

    function mirrored(point: vector2d): vector2d {
        return Qt.vector2d(-point.x, point.y);
    }

    // From the right jaw (0) round the back to the left one (3). The liner is square: a fast ball would swirl round a
    // curved one and shoot out again.
    function linerCorner(index: int): vector2d {
        const reach = holeRadius + closure.radius;
        return Qt.vector2d(index < 2 ? reach : -reach, holeDepth + (index % 3 === 0 ? 0 : reach));
    }

    Wall {
        objectName: root.objectName + " right jaw Rail"
        from: root.nose
        to: root.linerCorner(0)
        restitution: 0.6
    }
    Wall {
        objectName: root.objectName + " left jaw Rail"
        from: root.mirrored(root.nose)
        to: root.linerCorner(3)
        restitution: 0.6
    }
    Repeater {
        model: 3

        Wall {
            required property int index

            objectName: root.objectName + " liner"
            from: root.linerCorner(index)
            to: root.linerCorner(index + 1)
            friction: 0.6
            restitution: 0.03
        }
    }
    Wall {
        id: closure
        objectName: root.objectName + " block"
        from: root.nose
        to: root.mirrored(root.nose)
    }

    WorldNode {
        id: aimingPoint
    }
    WorldNode {
        id: rightDecoy
        localPosition: Qt.vector3d(root.decoy.x, 0, root.decoy.y)
    }
    WorldNode {
        id: leftDecoy
        localPosition: Qt.vector3d(-root.decoy.x, 0, root.decoy.y)
    }

    // Reaches a ball whose centre is within 0.02 of the hole's edge.
    PocketMouth {
        id: mouth
        localPosition: Qt.vector3d(0, 0, root.holeDepth)
        radius: root.holeRadius - 0.122
        isTrigger: true
    }
    // Reaches a ball that has sunk by its radius and can no longer climb out.
    PocketTrigger {
        id: trigger
        localPosition: Qt.vector3d(0, -0.484, root.holeDepth)
        halfExtents: Qt.vector3d(0.4, 0.2, 0.4)
        isTrigger: true
        recycler: chute
        realPosition: mouth
        pointer: aimingPoint
        fakePointers: [rightDecoy, leftDecoy]
        block: closure
    }
    PoolRecycler {
        id: chute
        localPosition: Qt.vector3d(0, -1.5, root.holeDepth)
        halfExtents: Qt.vector3d(0.6, 0.5, 0.6)
        isTrigger: true
    }
}
