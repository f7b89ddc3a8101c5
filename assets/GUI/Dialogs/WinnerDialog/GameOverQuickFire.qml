import QtQuick
import Billiards

GameResultQuickFire {
    id: root
    panel: frame
    m_Score: score
    m_HighScore: best
    m_ShotCount: shots.label
    m_PottedCount: scoring.label
    m_Accuracy: accuracy.label
    m_Combo: pots.label
    m_PlayTime: time.label
    m_Round: racks.label

    component Figure: KitPanel {
        property alias icon: symbol.sprite
        property alias term: caption.term
        readonly property alias label: value
        width: 236
        height: 80

        Picture {
            id: symbol
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 14
            width: 52
            height: 52
        }
        KitLabel {
            id: caption
            anchors.left: parent.left
            anchors.leftMargin: 76
            // Room for the taller scripts, such as Arabic, around the line where a Latin caption sits.
            y: 3
            width: 150
            height: 34
            align: Text.AlignLeft
            fontSize: Theme.fontSmall
            color: Theme.textSoft
        }
        KitLabel {
            id: value
            anchors.left: parent.left
            anchors.leftMargin: 76
            y: 32
            width: 150
            height: 40
            align: Text.AlignLeft
            fontSize: Theme.fontTitle
            weight: Font.Black
        }
    }

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 780
        height: 530
        titleTerm: "Games/QUICKFIRE_TIME_UP"
        closable: false
        followsReading: true

        KitWell {
            width: parent.width
            height: 132

            Rays {
                anchors.centerIn: flame
                width: 132
                height: 132
            }
            Picture {
                id: flame
                anchors.left: parent.left
                anchors.leftMargin: 36
                y: 18
                width: 96
                height: 96
                sprite: "Art/Icons/flame"
            }
            KitLabel {
                y: 4
                width: parent.width
                height: 40
                color: Theme.textSoft
                term: "Games/HUD_SCORE"
            }
            KitHeading {
                id: score
                anchors.horizontalCenter: parent.horizontalCenter
                y: 38
                width: parent.width - 360
                height: 84
                fontSize: 72
            }
            KitLabel {
                anchors.right: parent.right
                anchors.rightMargin: 22
                y: 28
                width: 150
                height: 34
                fontSize: Theme.fontSmall
                color: Theme.textSoft
                term: "Games/QUICKFIRE_HIGH_SCORE"
            }
            KitHeading {
                id: best
                anchors.right: parent.right
                anchors.rightMargin: 22
                y: 58
                width: 150
                height: 42
            }
        }
        Grid {
            y: 148
            columns: 3
            spacing: Theme.gap

            Figure {
                id: shots
                icon: "Art/Icons/cue"
                term: "Games/QUICKFIRE_SHOTS"
            }
            Figure {
                id: scoring
                icon: "Art/Icons/check"
                term: "Games/QUICKFIRE_SCORING_SHOTS"
            }
            Figure {
                id: accuracy
                icon: "Art/Icons/target"
                term: "Games/QUICKFIRE_ACCURACY"
            }
            Figure {
                id: pots
                icon: "Art/Icons/ball_8"
                term: "Games/QUICKFIRE_POTS"
            }
            Figure {
                id: time
                icon: "Art/Icons/clock"
                term: "Games/QUICKFIRE_PLAY_TIME"
            }
            Figure {
                id: racks
                icon: "Art/Icons/star"
                term: "Games/QUICKFIRE_RACKS"
            }
        }
        GameOverButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            onMainMenuClicked: root.ClickMainMenu()
            onPlayAgainClicked: root.ClickPlayAgain()
        }
    }
}
