import QtQuick
import Billiards

FxManager {
    anchors.fill: parent
    imgSolids: solids
    imgStripes: stripes
    combo: run

    component GroupBanner: Picture {
        property alias term: caption.term

        width: 560
        height: 150

        KitHeading {
            id: caption
            x: 100
            y: 16
            width: 360
            height: 54
            fontSize: 40
        }
    }

    // The banners rise over the lower half of the table, clear of the top bar and of a lesson's bubble above it.
    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 215
        width: solids.width
        height: solids.height

        GroupBanner {
            id: solids
            sprite: "Art/Hud/banner_solids"
            term: "Games/HUD_SOLIDS"
        }
        GroupBanner {
            id: stripes
            sprite: "Art/Hud/banner_stripes"
            term: "Games/HUD_STRIPES"
        }
    }
    BallCombo {
        id: run
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -140
        width: 300
        height: 96
        panel: popUp
        imgCombo: figure
        numbers: Array.from(Array(16).keys(), count => "Art/Hud/combo_" + count)

        Node {
            id: popUp
            anchors.fill: parent
            visible: false

            Picture {
                id: figure
                x: 180
                width: 128
                height: 96
            }
            KitHeading {
                width: 190
                height: parent.height
                fontSize: Theme.fontHuge
                align: Text.AlignRight
                term: "Games/HUD_COMBO"
            }
        }
    }
}
