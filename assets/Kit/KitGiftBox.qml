import QtQuick
import Billiards

// Its layers are drawn on one canvas, on which the closed lid has no offset.
GiftBox {
    id: root
    imgUpper: lid
    imgLower: base
    imgPiece: inside
    goBang: burst
    implicitWidth: 300
    implicitHeight: 300

    Picture {
        id: base
        width: root.width
        height: root.height

        Picture {
            id: inside
            anchors.fill: parent
        }
    }
    KitParticles {
        id: burst
        anchors.centerIn: parent
        playOnEnable: false
        speed: 420
        gravity: 300
    }
    Picture {
        id: lid
        width: root.width
        height: root.height
        transform: Translate {
            y: 25
        }
    }
}
