#pragma once

#include "match/hud/top_menu.h"

/// The seat of a puzzle level: it counts the shots left, the combo and the score.
class MissionPlayer : public PoolPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    struct PlayerData {
        int ShotCount = 0;
        int PottedCount = 0;
        float HitRate = 0;
        int Combo = 0;
        int MaxCombo = 0;
        int ShotsRemain = 5;
        int HighScore = 0;
        int Score = 0;
        int Star = 0;

        QString ToString() const;
    };

    WIRED(Label, m_ShotsRemain)
    WIRED(Label, m_LevelName)
    WIRED(Label, m_Score)

    PlayerData& Data() { return data_; }

    // Neither falls below 0.
    void SetShotsRemain(int shots);
    void SetScore(int score);
    void SetCombo(int combo) override;

    /// Only the level's first pot counts.
    void Pot();
    /// Gives shots, or takes them away and with them the combo.
    void AddCues(int shots);
    /// Each step of the combo adds a fifth of `score`; with none it is a fifth short.
    void AddScore(int score);

private:
    PlayerData data_;
    bool hasPotted_ = false;
};

class TopMenuMission : public TopMenu {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "UI/BattleScene/TopMenuMission";

    WIRED(MissionPlayer, m_Player)
};

