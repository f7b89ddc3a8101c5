#pragma once

#include "match/hud/top_menu.h"
#include "match/players/solo_player.h"

/// The seat of quick fire: it keeps the run's figures and shows its clock, its score and its multiplier.
class QuickFirePlayer : public SoloPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The figures of one run. None of them is saved.
    struct PlayerData {
        int ShotCount = 0;
        /// Shots that potted an object ball.
        int PottedCount = 0;
        /// Object balls potted.
        int combo = 0;
        /// Seconds granted.
        float PlayTime = 0;
        int Score = 0;
        int HighScore = 0;
        /// Racks played.
        int MaxRank = 1;

        float HitRate() const { return ShotCount > 0 ? float(PottedCount) / float(ShotCount) : 0; }
    };

    WIRED(Label, m_Multiplier)
    WIRED(Label, m_Time)
    WIRED(Label, m_Score)
    /// The strip of potted balls; filling it raises the multiplier.
    WIRED(BallSlots, m_BallIcons)
    /// The seconds on the shown clock, which runs to a new value instead of jumping.
    OBSERVED(float, timeShowing, TimeShowing, 0)

    PlayerData& Data() { return data_; }

    void StartGame() override;
    void BeginTurn(int turnIndex, float time, float totalTime) override;
    void CustomUpdate() override;
    void FireBall() override;

    void SetTime(float time, bool immediate);
    void AddBall(int ballID);
    /// Adds `score` times the multiplier.
    void AddScore(int score);
    /// After a shot that potted nothing.
    void ComboBreak();
    void GameOver();

private:
    std::vector<Picture*> Icons() const;
    void Combo();
    void SetMultiplier(float value);
    void BallIconFadeoff();
    void ClearBallIcons();

    PlayerData data_;
    float multiplier_ = 1;
    float time_ = 0;
    bool shotHasPotted_ = false;
};

class TopMenuQuickFire : public TopMenu {
    Q_OBJECT
    QML_ELEMENT
};
