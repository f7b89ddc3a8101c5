import QtQuick
import Billiards

// A row of cards that scrolls sideways, from the reading side. Code adds the cards to `row`.
KitScroll {
    id: root
    readonly property alias row: cards
    default property alias cards: cards.data
    horizontal: true
    endMargin: Reading.rightToLeft ? cards.x : 0
    KitRow {
        id: cards
        x: Math.max(Theme.gap, (root.width - width) / 2)
        y: (root.height - height) / 2
        spacing: 18
    }
}
