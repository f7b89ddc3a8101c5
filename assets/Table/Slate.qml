import QtQuick
import Billiards

// Everything that a ball on the table can touch. Its origin is the middle of the table, at the height of a ball's centre.
WorldNode {
    id: root

    readonly property real halfLength: 5.035
    readonly property real halfWidth: 2.5
    readonly property real ballRadius: 0.142
    // From the middle of a wall to its face, and from a pocket to where the cushions beside it end.
    readonly property real skin: 0.07
    readonly property real cornerGap: 0.4745
    readonly property real sideGap: 0.39

    // A frame of walls that only casts can meet.
    component GuideFrame: Repeater {
        id: frame

        property vector2d corner

        model: [[1, 1], [-1, 1], [-1, -1], [1, -1]]

        delegate: Component {
            Wall {
                required property var modelData

                from: Qt.vector2d(modelData[0], modelData[1]).times(frame.corner)
                to: Qt.vector2d(-modelData[1], modelData[0]).times(frame.corner)
                layerName: "GuideLine"
                isTrigger: true
            }
        }
    }

    ColliderNode {
        objectName: "Cloth"
        localPosition: Qt.vector3d(0, -root.ballRadius - halfExtents.y, 0)
        halfExtents: Qt.vector3d(root.halfLength + 0.6, 1, root.halfWidth + 0.6)
        holes: [topLeft.hole, topCenter.hole, topRight.hole, bottomLeft.hole, bottomCenter.hole, bottomRight.hole]
        friction: 0.2
    }
    // A real cushion meets a ball above its middle and holds it down. Upright walls do not, so this unseen lid does.
    ColliderNode {
        objectName: "Lid"
        localPosition: Qt.vector3d(0, root.ballRadius + 0.004 + halfExtents.y, 0)
        halfExtents: Qt.vector3d(root.halfLength + 0.6, 3, root.halfWidth + 0.6)
        friction: 0
    }

    Repeater {
        model: [[-1, 1], [1, 1], [-1, -1], [1, -1]]

        Wall {
            required property int index
            required property var modelData
            readonly property vector2d quarter: Qt.vector2d(modelData[0], modelData[1])

            objectName: "Side Rail " + index
            from: Qt.vector2d(root.sideGap, root.halfWidth + root.skin).times(quarter)
            to: Qt.vector2d(root.halfLength - root.cornerGap, root.halfWidth + root.skin).times(quarter)
        }
    }
    Repeater {
        model: [-1, 1]

        Wall {
            required property int index
            required property int modelData

            objectName: "End Rail " + index
            from: Qt.vector2d(modelData * (root.halfLength + root.skin), root.halfWidth - root.cornerGap)
            to: Qt.vector2d(from.x, -from.y)
        }
    }

    Pocket {
        id: topLeft
        objectName: "TopLeft"
        pocketIndex: PocketIndexes.TopLeft
        isCorner: true
        localPosition: Qt.vector3d(-root.halfLength, 0, root.halfWidth)
        yaw: -45
    }
    Pocket {
        id: topCenter
        objectName: "TopCenter"
        pocketIndex: PocketIndexes.TopCenter
        isCorner: false
        localPosition: Qt.vector3d(0, 0, root.halfWidth)
        yaw: 0
    }
    Pocket {
        id: topRight
        objectName: "TopRight"
        pocketIndex: PocketIndexes.TopRight
        isCorner: true
        localPosition: Qt.vector3d(root.halfLength, 0, root.halfWidth)
        yaw: 45
    }
    Pocket {
        id: bottomLeft
        objectName: "BottomLeft"
        pocketIndex: PocketIndexes.BottomLeft
        isCorner: true
        localPosition: Qt.vector3d(-root.halfLength, 0, -root.halfWidth)
        yaw: -135
    }
    Pocket {
        id: bottomCenter
        objectName: "BottomCenter"
        pocketIndex: PocketIndexes.BottomCenter
        isCorner: false
        localPosition: Qt.vector3d(0, 0, -root.halfWidth)
        yaw: 180
    }
    Pocket {
        id: bottomRight
        objectName: "BottomRight"
        pocketIndex: PocketIndexes.BottomRight
        isCorner: true
        localPosition: Qt.vector3d(root.halfLength, 0, -root.halfWidth)
        yaw: 135
    }

    GuideFrame {
        corner: Qt.vector2d(root.halfLength + root.skin, root.halfWidth + root.skin)
    }
    // For a ball that lies between the jaws, already beyond the first frame.
    GuideFrame {
        corner: Qt.vector2d(root.halfLength + 0.5, root.halfWidth + 0.5)
    }
}
