import QtQuick
import Billiards

WorldNode {
    z: 200

    KitParticles {
        color: Theme.purple
        count: 18
        particleSize: 22
    }
}
