import QtQuick
import Billiards

PoolLuckyTarget {
    circles: [first, second, third, fourth]

    // A band from the edge of the ring within it to its own.
    component Ring: LuckyTargetRound {
        id: ring
        property real inner: 0
        property color tint
        sprCircle: band
        parReward: burst

        Node {
            id: band
            x: -width / 2
            y: -height / 2
            width: 2 * ring.radius * ring.unit
            height: width

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: ring.inner > 0 ? "transparent" : ring.tint
                border.width: ring.inner > 0 ? (ring.radius - ring.inner) * ring.unit : 0
                border.color: Theme.alpha(ring.tint, 0.8)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: Theme.goldLight
            }
        }
        KitParticles {
            id: burst
            anchors.fill: band
            visible: false
            count: 40
        }
    }

    Ring {
        id: fourth
        round: 4
        inner: third.radius
        tint: Theme.red
    }
    Ring {
        id: third
        round: 3
        inner: second.radius
        tint: Theme.blue
    }
    Ring {
        id: second
        round: 2
        inner: first.radius
        tint: Theme.green
    }
    Ring {
        id: first
        round: 1
        tint: Theme.gold
    }
}
