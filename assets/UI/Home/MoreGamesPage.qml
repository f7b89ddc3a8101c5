import QtQuick
import Billiards

// The maker's other games: the news of the day, and the maker's page in the store.
MoreGameTabContent {
    id: root
    panel: cards

    Node {
        id: cards
        anchors.fill: parent

        KitRow {
            anchors.centerIn: parent
            spacing: 20

            ModeCard {
                objectName: "moreGamesNews"
                tint: Qt.darker(Theme.blue, 1.4)
                icon: "Art/Icons/news"
                term: "Feature/CROSSADS_TITLE"
                playLabel.term: "Commons/TITLE_OPEN"
                onClicked: root.OnClickNews()
            }
            ModeCard {
                objectName: "moreGamesStore"
                visible: root.hasMoreGames
                tint: Qt.darker(Theme.purple, 1.4)
                icon: "Art/Icons/play"
                term: "Feature/CROSSADS_MORE"
                playLabel.term: "Commons/TITLE_OPEN"
                onClicked: root.OnClickMoreGame()
            }
        }
    }
}
