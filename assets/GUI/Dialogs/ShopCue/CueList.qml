import QtQuick
import Billiards

RecyclerViewUIVertical {
    readonly property alias note: note

    anchors.fill: parent
    scrollRect: scroll
    heightItem: 132
    spacing: 10
    paddingBottom: 16

    KitScroll {
        id: scroll
        anchors.fill: parent
    }
    KitHeading {
        id: note
        anchors.centerIn: parent
        visible: false
        term: "Feature/CUE_TIER_COMPLETE"
    }
}
