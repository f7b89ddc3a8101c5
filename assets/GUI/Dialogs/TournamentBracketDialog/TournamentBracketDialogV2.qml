import QtQuick
import Billiards

TournamentBracketDialogV2 {
    id: root
    panel: board
    txtConclusion: headline
    txtPrizePool: board.prizeLabel
    quaterItems: [quarter0, quarter1, quarter2, quarter3]
    semiItems: [semi0, semi1]
    finalItems: [grandFinal]
    imgBtnLost: board.homeButton

    component Seat: TournamentAvatarV2 {
        y: 44
        width: face.width
        height: face.height
        imgAva: face.picture
        txtName: face.nickname
        txtLvl: face.level
        imgBorder: face.ownFrame

        SeatFace {
            id: face
        }
    }
    component Cell: TournamentMatchItemV2 {
        required property rect place

        x: place.x
        y: place.y
        width: place.width
        height: place.height
        avas: [first, second]
        imgBorder: plate.glow
        txtHeader: plate.header
        goVersus: plate.versus
        sprNoAva: "Art/Tournament/empty_seat"

        MatchPlate {
            id: plate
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
        onHomeClicked: root.OnClickHome()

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
        Cell {
            id: semi0
            place: board.place(1, 0)
        }
        Cell {
            id: semi1
            place: board.place(1, 1)
        }
        Cell {
            id: grandFinal
            place: board.place(2, 0)
        }
        KitHeading {
            id: headline
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            width: 520
            height: 56
            fontSize: 40
        }
    }
}
