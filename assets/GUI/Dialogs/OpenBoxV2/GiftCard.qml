import QtQuick
import Billiards

GiftItemV2 {
    id: root
    width: 230
    height: 322
    face: front
    cardBlank: back

    KitCard {
        id: back
        width: root.width
    }
    GiftItemV2Face {
        id: front
        width: root.width
        height: root.height
        uiCardCue: card
        goBangLarge: burst
        iconExtra: icon
        lightIconExtra: iconLight
        txtName: name
        txtValue: amount

        KitCard {
            id: card
            width: root.width
        }
        KitLightUp {
            id: iconLight
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            width: 176
            height: 176

            Picture {
                id: icon
                anchors.fill: parent
            }
        }
        KitLabel {
            id: name
            x: 22
            y: 17
            width: parent.width - 44
            height: 40
            fontSize: 24
            weight: Font.Black
        }
        KitHeading {
            id: amount
            x: 22
            y: 253
            width: parent.width - 44
            height: 50
            fontSize: 36
        }
        KitParticles {
            id: burst
            anchors.fill: parent
            playOnEnable: false
            count: 30
        }
    }
}
