import QtQuick
import Billiards

TournamentBracketDialog {
    id: root
    panel: board
    tourFractionPanel: [quarterFinals, semiFinals, finals]
    reward: board.prizeLabel
    homeButton: board.homeButton

    component Seat: TournamentBracketPlayerCommon {
        y: 44
        width: face.width
        height: face.height
        txtNickName: face.nickname
        imgAvatar: face.picture
        level: face.level
        winingBorder: face.ownFrame
        winningMedal: medal
        loserImg: cross

        SeatFace {
            id: face
        }
        Picture {
            id: medal
            x: 76
            y: 46
            width: 40
            height: 40
            visible: false
            sprite: "Art/Icons/medal_gold"
        }
        Picture {
            id: cross
            x: 80
            y: 54
            width: 30
            height: 30
            visible: false
            color: Theme.red
            sprite: "Art/Icons/close"
        }
    }
    component Cell: TourMatchItem {
        required property rect place

        x: place.x
        y: place.y
        width: place.width
        height: place.height
        listCommon: [first, second]
        statusTxt: plate.header
        highlight: plate.glow

        MatchPlate {
            id: plate
            glow.opacity: 0
        }
        Seat {
            id: first
            x: 4
        }
        Seat {
            id: second
            x: parent.width - width - 4
        }
    }

    BracketBoard {
        id: board
        onHomeClicked: root.LoadHomeScene()

        TourFractionController {
            id: quarterFinals
            tourMatchPanelList: [quarter0, quarter1, quarter2, quarter3]

            Cell {
                id: quarter0
                place: board.place(0, 0)
            }
            Cell {
                id: quarter1
                place: board.place(0, 1)
            }
            Cell {
                id: quarter2
                place: board.place(0, 2)
            }
            Cell {
                id: quarter3
                place: board.place(0, 3)
            }
        }
        TourFractionController {
            id: semiFinals
            tourMatchPanelList: [semi0, semi1]

            Cell {
                id: semi0
                place: board.place(1, 0)
            }
            Cell {
                id: semi1
                place: board.place(1, 1)
            }
        }
        TourFractionController {
            id: finals
            tourMatchPanelList: [grandFinal]

            Cell {
                id: grandFinal
                place: board.place(2, 0)
            }
        }
    }
}
