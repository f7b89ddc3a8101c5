import QtQuick
import Billiards

// The four prizes of a lucky shot, each in the colour of its ring. Wide cells put the amount beside the picture.
LuckyShotPrizes {
    id: root
    property size cell: Qt.size(164, 200)
    width: row.width
    height: cell.height
    reward1St: first
    reward2nd: second
    reward3rd: third
    reward4th: fourth

    component Prize: LuckyShotRewardItem {
        id: prize
        property alias tint: card.tint
        property alias best: card.highlighted
        property alias term: ring.term
        readonly property bool wide: width > height
        width: root.cell.width
        height: root.cell.height
        imgBooster: picture
        txtText: amount

        KitPanel {
            id: card
            anchors.fill: parent
        }
        Picture {
            anchors.centerIn: picture
            width: prize.width
            height: width
            sprite: "Art/Effects/rays"
            opacity: 0.3
            visible: !prize.wide
        }
        KitLabel {
            id: ring
            x: amount.x
            y: 8
            width: amount.width
            height: 26
            fontSize: prize.wide ? 16 : Theme.fontBody
        }
        Picture {
            id: picture
            x: prize.wide ? 8 : (prize.width - width) / 2
            y: (prize.height - height) / 2 - (prize.wide ? 0 : 6)
            width: prize.wide ? 58 : 100
            height: width
        }
        KitLabel {
            id: amount
            x: prize.wide ? 66 : 6
            y: prize.height - 50
            width: prize.width - x - 6
            height: 40
            fontSize: prize.wide ? Theme.fontLarge : Theme.fontTitle
            weight: Font.Black
        }
    }

    Row {
        id: row
        spacing: Theme.gap

        Prize {
            id: first
            tint: Theme.brass
            best: true
            term: "Games/LUCKYSHOT_RING_1"
        }
        Prize {
            id: second
            tint: Qt.darker(Theme.green, 1.25)
            term: "Games/LUCKYSHOT_RING_2"
        }
        Prize {
            id: third
            tint: Qt.darker(Theme.blue, 1.15)
            term: "Games/LUCKYSHOT_RING_3"
        }
        Prize {
            id: fourth
            tint: Qt.darker(Theme.red, 1.15)
            term: "Games/LUCKYSHOT_RING_4"
        }
    }
}
