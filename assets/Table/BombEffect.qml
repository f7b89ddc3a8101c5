import QtQuick
import Billiards

WorldNode {
    z: 200

    KitParticles {
        sprite: "Art/Effects/glow"
        color: Theme.orange
        count: 30
        particleSize: 110
        speed: 160
    }
    KitParticles {
        count: 40
        speed: 420
    }
}
