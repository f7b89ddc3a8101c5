import QtQuick
import Billiards

ChampionLeaderboard {
    panelLoading: loading
    recyclerView: list

    KitWell {
        anchors.fill: parent
    }
    RecyclerViewUIVertical {
        id: list
        anchors.fill: parent
        anchors.margins: 10
        scrollRect: view
        heightItem: 66
        spacing: 8
        paddingBottom: 4

        KitScroll {
            id: view
            anchors.fill: parent
        }
    }
    Spinner {
        id: loading
        anchors.centerIn: parent
    }
}
