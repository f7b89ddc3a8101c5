import QtQuick
import Billiards

RecyclerViewUIVertical {
    anchors.fill: parent
    scrollRect: scroll
    heightItem: 132
    spacing: 10
    paddingBottom: 16

    KitScroll {
        id: scroll
        anchors.fill: parent
    }
}
