/*
 * Plays one challenge with two goals through to its cue, and across its end. Wins are reported by
 * room or tournament id, and RewardChallenge pays once both goals are met. Time moves through
 * SkipTime, so the end can be hit to the second.
 */
#include "progression/challenges/challenge_datas.h"

#include "competition/leaderboard/event_manager.h"
#include "cues/collection/cue_manager.h"
#include "progression/progression_test.h"

namespace {

class Challenges : public ProgressionTest {
protected:
    static ChallengeDatas& All() { return ChallengeDatas::Instance(); }

    /// An hour-long challenge, starting now: one win in room 1 and one in tournament 1.
    void SetUp() override {
        StartPlayer();
        All().challenges.clear();
        const qint64 now = Clock::UnixSeconds();
        All().StartChallenge(
            {.id = 7,
             .timeStart = now,
             .timeEnd = now + 3600,
             .challenges = {{.id = 0, .actionid = 1, .total = 1, .type = ChallengeType::WinRoom},
                            {.id = 1, .actionid = 1, .total = 1, .type = ChallengeType::WinTournament}},
             .reward = {.cues = {"challenger", 1}}});
    }
};

TEST_F(Challenges, TheCueIsGivenOnceWhenEveryGoalIsReached) {
    All().DoChallengeWinRoom(2);
    EXPECT_TRUE(All().IsContantChallenge(1, ChallengeType::WinRoom));
    All().DoChallengeWinRoom(1);
    // The goal asks for one win, so this second one is surplus and must not stand in for the
    // tournament.
    All().DoChallengeWinRoom(1);
    ReturnAfterDays(0);
    EXPECT_FALSE(All().IsContantChallenge(1, ChallengeType::WinRoom));
    const ChallengeData& record = *All().GetChallenge(7);
    EXPECT_FALSE(All().RewardChallenge(record));

    int notices = 0;
    // Events are keyed by the challenge id as text. A payload of another type would make any_cast
    // throw, and a pointer to another record would not be counted.
    EventManager::Instance().AddCallbackEvent(
        "7", {Owner(), [&](std::any sent) { notices += std::any_cast<ChallengeData*>(sent) == &record; }});
    All().DoChallenegeWinToruanemt(1);
    EXPECT_TRUE(All().RewardChallenge(record));
    EXPECT_FALSE(All().RewardChallenge(record));
    EXPECT_EQ(CueManager::Instance().GetDataById("challenger")->level, 1);
    EXPECT_EQ(notices, 1);
}

TEST_F(Challenges, NothingCountsFromTheInstantItEnds) {
    // The end is exclusive: with timeEnd at the start plus 3600, second 3599 is still inside and
    // second 3600 is not.
    SkipTime(3599);
    EXPECT_TRUE(All().GetChallengeActive());
    SkipTime(1);
    EXPECT_FALSE(All().GetChallengeActive());
    All().DoChallengeWinRoom(1);
    EXPECT_FALSE(All().GetChallenge(7)->IsCompleteChallenge(1, ChallengeType::WinRoom));
}

}  // namespace
