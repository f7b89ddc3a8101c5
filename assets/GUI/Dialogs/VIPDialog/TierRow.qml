import QtQuick
import Billiards

VIPBoardItem {
    width: 1000
    height: 50
    imgTier: badge
    panelShow: glow
    columns: [points, shop, wins, daily, videos, wheel]
    component Cell: KitLabel {
        width: 148
        height: 50
    }
    KitWell {
        anchors.fill: parent
    }
    Picture {
        id: glow
        anchors.fill: parent
        fit: Picture.Stretch
        opacity: 0.7
    }
    Picture {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 30
        y: 1
        width: 48
        height: 48
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 104
        Cell {
            id: points
            color: Theme.gold
        }
        Cell {
            id: shop
        }
        Cell {
            id: wins
        }
        Cell {
            id: daily
        }
        Cell {
            id: videos
        }
        Cell {
            id: wheel
        }
    }
}
