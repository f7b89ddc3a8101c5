import QtQuick
import Billiards

RankDialogs {
    id: root

    panel: frame
    ranktab: strip

    Scrim {
    }
    DialogFrame {
        id: frame
        height: 500
        titleTerm: "Feature/HOME_RANKS"
        onCloseClicked: root.ClickCloseDialog()

        TabBase {
            id: strip
            anchors.fill: parent
            tabs: [winnings, coins]
            contents: [winningsPage, coinsPage]

            KitTab {
                id: winnings
                width: 290
                tabIndex: 0
                icon: "Art/Icons/trophy"
                term: "Feature/RANK_WINNINGS"
            }
            KitTab {
                id: coins
                anchors.right: parent.right
                width: 290
                tabIndex: 1
                icon: "Art/Icons/coin"
                term: "Feature/LEADERBOARD_COINS"
            }
            RankPage {
                id: winningsPage
                tabIndex: 0
            }
            RankPage {
                id: coinsPage
                tabIndex: 1
            }
        }
    }
}
