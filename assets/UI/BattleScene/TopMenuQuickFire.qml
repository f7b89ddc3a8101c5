import QtQuick
import Billiards

TopMenuQuickFire {
    anchors.fill: parent
    players: [seat]

    QuickFirePlayer {
        id: seat
        anchors.fill: parent
        panel: look
        txtNickName: look.nameLabel
        imgAvatar: look.avatar
        imgBorder: look.avatarBorder
        m_Multiplier: multiplier.label
        m_Time: clock.label
        m_Score: score.label
        m_BallIcons: strip

        HudRow {
            SoloPanel {
                id: look
                opensProfile: false
                BallRow {
                    id: strip
                    count: 5
                    ballSize: 38
                }
            }
            FigurePlaque {
                id: multiplier
                term: "Games/HUD_MULTIPLIER"
            }
            FigurePlaque {
                id: clock
                width: 220
                term: "Games/HUD_TIME"
                label.color: seat.timeShowing < 20 ? Theme.textBad : Theme.text
            }
            FigurePlaque {
                id: score
                width: 260
                term: "Games/HUD_SCORE"
            }
        }
    }
}
