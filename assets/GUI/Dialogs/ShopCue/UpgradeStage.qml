import QtQuick
import Billiards

UpgradeShow {
    id: root

    property bool mute: false
    // Whether the pieces bar leaves by itself once drained; a page that fades it turns this off.
    property bool hidesSpentPieces: true
    // Shown on the card's name plate.
    property alias cueName: plate.text
    property alias cueTerm: plate.term

    component Battery: BatteryChanger {
        id: battery

        property alias stat: line.stat

        width: 420
        height: 44
        mute: root.mute
        img: line.front
        cell: falling
        bang: sparks

        StatLine {
            id: line
            anchors.fill: parent
            nameWidth: 100
        }
        Item {
            x: line.back.x
            y: line.back.y
            width: line.back.width
            height: line.back.height

            Repeater {
                model: 9

                Rectangle {
                    x: (index + 1) * line.back.width / 10 - 1
                    width: 2
                    height: line.back.height
                    color: Theme.deep
                }
            }
            BatteryCell {
                id: falling
            }
            BatteryBang {
                id: sparks
            }
        }
    }

    width: 740
    height: 320
    cardCue: card
    imgFillUp: pieces
    txtPieces: pieces.label
    imgArrowUp: arrow
    txtLevel: level
    pnStat: stats
    batteries: [power, aim, spin, time]
    goLightFill: fillLight
    goLightLightCard: cardGlow
    goHeavyLightCard: cardLight
    goLightText: textLight
    goLightPanel: panelLight
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rays {
        anchors.centerIn: card
        width: 400
        height: 400
    }
    KitCard {
        id: card
        anchors.left: parent.left
        anchors.leftMargin: 24
        y: 10
        width: 214
        sprite: "Art/Cards/rare"
        texCue: "Art/Cues/tidal_wave"

        KitLabel {
            id: plate
            x: 22
            y: 17
            width: parent.width - 44
            height: 40
            fontSize: 24
            weight: Font.Black
        }
    }
    KitBar {
        id: pieces
        anchors.left: parent.left
        anchors.leftMargin: 44
        y: 254
        width: 174
        height: 32
        Behavior on opacity  {
            enabled: root.hidesSpentPieces

            NumberAnimation {
                duration: 250
            }
        }
    }
    // Drained and with no count, as after an upgrade in the shop, the bar would be an empty plate over the card.
    Binding {
        target: pieces
        property: "opacity"
        when: root.hidesSpentPieces
        value: pieces.fillAmount > 0.01 || pieces.label.text !== "" ? 1 : 0
    }
    // Once the pieces are spent, the card's plate carries the level that they bought.
    KitLabel {
        anchors.centerIn: pieces
        width: pieces.width
        height: pieces.height
        opacity: 1 - pieces.opacity
        fontSize: Theme.fontBody
        weight: Font.Black
        color: Theme.gold
        text: level.text
    }
    Picture {
        id: arrow
        anchors.left: parent.left
        anchors.leftMargin: 22
        y: 248
        width: 44
        height: 44
        sprite: "Art/Icons/arrow_up"
        color: Theme.textGood
    }
    KitHeading {
        id: level
        anchors.left: parent.left
        anchors.leftMargin: 290
        width: 420
        height: 64
        fontSize: Theme.fontHuge
    }
    KitColumn {
        id: stats
        anchors.left: parent.left
        anchors.leftMargin: 290
        y: 84

        Battery {
            id: power
            stat: "power"
        }
        Battery {
            id: aim
            stat: "aim"
        }
        Battery {
            id: spin
            stat: "spin"
        }
        Battery {
            id: time
            stat: "time"
        }
    }
    KitParticles {
        id: fillLight
        anchors.fill: pieces
        playOnEnable: false
        gravity: -700
        speed: 60
    }
    KitParticles {
        id: cardGlow
        anchors.fill: card
        playOnEnable: false
        count: 26
        speed: 40
        gravity: -160
        life: 1.2
    }
    KitParticles {
        id: cardLight
        anchors.centerIn: card
        playOnEnable: false
        count: 40
        speed: 420
    }
    KitParticles {
        id: textLight
        anchors.centerIn: level
        playOnEnable: false
    }
    KitParticles {
        id: panelLight
        anchors.fill: stats
        playOnEnable: false
        speed: 80
    }
}
