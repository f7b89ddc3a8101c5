import QtQuick
import Billiards

ChampionLeaderboard {
    panelLoading: loading
    recyclerView: list
    panelEmpty: empty

    KitWell {
        anchors.fill: parent
    }
    KitLabel {
        id: empty
        anchors.fill: parent
        anchors.margins: Theme.margin
        color: Theme.textSoft
        wrap: true
        term: "Feature/CHAMPION_NO_RANKS"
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
