import QtQuick
import Billiards

// A player's match record.
UserStatiticsUI {
    id: root
    width: 560
    height: 220
    txtGameWon: gamesWon.value
    txtWinRate: winRate.value
    txtTourWin: toursWon.value
    txtTourWinRate: tourRate.value
    txtWinStreak: streak.value
    txtMaxStreak: bestStreak.value
    txtBallPottedCount: potted.value
    txtMaxCombo: combo.value
    component Figure: KitWell {
        property alias term: caption.term
        readonly property alias value: figure
        width: (root.width - 8) / 2
        height: 49
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true
        KitLabel {
            id: caption
            anchors.left: parent.left
            anchors.leftMargin: 12
            width: parent.width * 0.56
            height: parent.height
            align: Text.AlignLeft
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
        KitLabel {
            id: figure
            anchors.right: parent.right
            anchors.rightMargin: 12
            width: parent.width * 0.38 - 12
            height: parent.height
            align: Text.AlignRight
            weight: Font.Black
        }
    }
    Grid {
        columns: 2
        spacing: 8
        LayoutMirroring.enabled: Reading.rightToLeft
        Figure {
            id: gamesWon
            term: "Feature/PROFILE_GAMES_WON"
        }
        Figure {
            id: winRate
            term: "Feature/PROFILE_WIN_RATE"
        }
        Figure {
            id: toursWon
            term: "Feature/PROFILE_TOURS_WON"
        }
        Figure {
            id: tourRate
            term: "Feature/PROFILE_TOUR_RATE"
        }
        Figure {
            id: streak
            term: "Feature/PROFILE_STREAK"
        }
        Figure {
            id: bestStreak
            term: "Feature/PROFILE_BEST_STREAK"
        }
        Figure {
            id: potted
            term: "Feature/PROFILE_POTTED"
        }
        Figure {
            id: combo
            term: "Feature/PROFILE_COMBO"
        }
    }
}
