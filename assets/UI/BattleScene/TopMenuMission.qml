import QtQuick
import Billiards

TopMenuMission {
    anchors.fill: parent
    players: [seat]
    m_Player: seat

    MissionPlayer {
        id: seat
        anchors.fill: parent
        panel: look
        txtNickName: look.nameLabel
        imgAvatar: look.avatar
        imgBorder: look.avatarBorder
        m_LevelName: level.label
        m_ShotsRemain: shots.label
        m_Score: score.label

        HudRow {
            SoloPanel {
                id: look
                opensProfile: false
            }
            FigurePlaque {
                id: level
                term: "Games/HUD_LEVEL"
            }
            FigurePlaque {
                id: shots
                term: "Games/HUD_SHOTS_LEFT"
            }
            FigurePlaque {
                id: score
                width: 260
                term: "Games/HUD_SCORE"
            }
        }
    }
}
