import QtQuick
import Billiards

// The event's bar, with room above it for its prizes.
EventPrizeBar {
    width: 540
    height: 78
    imgFillBar: fill
    tranRewards: prizes
    txtPoints: points

    KitBar {
        id: fill
        // Its prizes and count are placed by points from the left, in every language.
        LayoutMirroring.enabled: false
        y: 54
        width: parent.width
        height: 24
        fillAmount: 0
    }
    Node {
        id: prizes
        width: parent.width
        height: 54
    }
    KitLabel {
        id: points
        y: 54
        width: 30
        height: 24
        fontSize: Theme.fontSmall
        weight: Font.Black
    }
}
