import QtQuick
import Billiards

// The hall behind the menus. Darken it through `color`.
Picture {
    anchors.fill: parent
    sprite: "Art/Backgrounds/hall"
    fit: Picture.Cover
    opaque: true
}
