import QtQuick
import QtQuick.Particles as Fx
import Billiards

// Sparks from the node's area: a burst of `count` at each play, or with `looping` that many a second.
Particles {
    id: root

    property string sprite: "Art/Effects/spark"
    property int count: 24
    property bool looping: false
    property real life: 0.8
    property real speed: 220
    property real gravity: 0
    property real particleSize: 34
    property real colorVariation: 0.05

    color: Theme.goldLight
    onStarted: {
        system.sparked = false;
        system.restart();
        if (!looping)
            emitter.burst(count);
    }

    Fx.ParticleSystem {
        id: system
        anchors.fill: parent
        running: false
        paused: !root.visible
        // A burst is over once the sparks it sent have gone, and then costs nothing until it plays again.
        property bool sparked: false
        onEmptyChanged: {
            if (!empty)
                sparked = !root.looping;
            else if (sparked)
                stop();
        }

        Fx.ImageParticle {
            // A stopped system keeps its last frame, which would leave the last spark drawn where it faded.
            visible: system.running
            source: "image://sprite/" + root.sprite
            color: root.color
            colorVariation: root.colorVariation
            rotationVariation: 180
            rotationVelocityVariation: 180
        }
        Fx.Emitter {
            id: emitter
            anchors.fill: parent
            enabled: root.looping && root.playing
            emitRate: root.count
            lifeSpan: root.life * 1000
            lifeSpanVariation: root.life * 250
            size: root.particleSize
            sizeVariation: root.particleSize / 3
            endSize: root.particleSize / 3
            velocity: Fx.AngleDirection {
                angleVariation: 180
                magnitude: root.speed * 0.65
                magnitudeVariation: root.speed * 0.35
            }
            acceleration: Fx.PointDirection {
                y: root.gravity
            }
        }
    }
}
