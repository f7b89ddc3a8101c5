#pragma once

#include <numeric>

#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "table/scene/pools.h"

/// The fixture of the modes that are entered from the home screen.
class ModeTest : public GameTest {
protected:
    void SetUp() override { StartPlayer(); }

    void EnterFromHome(const QString& tab, const QString& card) {
        GoHome();
        TapEach({tab, card});
        ASSERT_TRUE(match.WaitForMatch());
    }

    bool ComesHome() {
        return WaitUntil([] {
            return World::Current().SceneName() == SceneName::SCENE_HOME && !GameManager::Instance().IsChangingScene();
        });
    }

    void Answer(const Label* button) {
        Wait(0.5f);
        Tap(button);
        Wait(0.5f);
    }

    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }

    /// Sends the cue ball an inch, into nothing.
    void Nudge() { match.Strike({-13, 0}, 0.03f); }

    /// Has the pockets report these balls in the shot under way; 0 is the cue ball.
    void Drop(const std::vector<int>& ids) {
        const Pools::BallList balls = Pools::Instance().AllBall();
        for (const int id : ids) {
            PoolBall* ball = *std::ranges::find(balls, id, &PoolBall::GetBallID);
            match.Rule().PottedBall(ball, PocketIndexes::TopLeft);
            ball->Body().SetKinematic(true);
            ball->SetPlanePosition({float(id), 0, 20});
        }
    }

    /// A whole shot in which these balls drop.
    void Pot(const std::vector<int>& ids) {
        Nudge();
        Drop(ids);
        ASSERT_TRUE(match.WaitForVerdict());
    }

    static std::vector<int> Balls(int first, int last) {
        std::vector<int> ids(last - first + 1);
        std::iota(ids.begin(), ids.end(), first);
        return ids;
    }

    MatchDriver match{*this};
};
