import QtQuick
import Billiards

LeaderBoardInfoTab {
    property alias term: heading.term

    items: grid

    KitHeading {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: grid.top
        anchors.bottomMargin: 18
    }
    KitGrid {
        id: grid
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 26
        columns: 2
        spacing: 16
    }
}
