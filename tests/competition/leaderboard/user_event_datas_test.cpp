/*
 * Checks the player's record of timed events: when points count, how ladder points grow, and what
 * listeners are told. Every test starts with a champion event "ladder" that lasts 100 seconds, and
 * moves the clock instead of waiting. The record and the event manager are singletons, so steps
 * within a test build on each other.
 */
#include "competition/leaderboard/user_event_datas.h"

#include "competition/leaderboard/event_manager.h"
#include "platform/engine/clock.h"
#include "support/game_test.h"

namespace {

class UserEventTest : public GameTest {
protected:
    void SetUp() override {
        StartPlayer();
        const qint64 now = Clock::UnixSeconds();
        Events().StartEvent({"ladder", "", now, now + 100, Leaderboard::champion});
    }

    static UserEventDatas& Events() { return UserEventDatas::Instance(); }
    static UserEventData& Ladder() { return *Events().GetEventDataById("ladder"); }
};

TEST_F(UserEventTest, RunsFromItsFirstSecondToItsLast) {
    const qint64 now = Clock::UnixSeconds();
    // Both ends belong to the event, so one that starts and ends now still runs. The ids are
    // offsets from now: {now - 9, now - 1} becomes "-9..-1". An event that has yet to begin takes
    // no points either, and is also listed among the unrewarded ones.
    const struct {
        qint64 start, end;
        bool runs;
    } cases[] = {{now, now, true}, {now - 9, now - 1, false}, {now + 1, now + 9, false}, {0, 0, false}};
    const auto contains = [](const UserEventDatas::List& list, const QString& id) {
        return std::ranges::any_of(list, [&id](const UserEventData* event) { return event->eventid == id; });
    };
    for (const auto& [start, end, runs] : cases) {
        const QString id = QString("%1..%2").arg(start - now).arg(end - now);
        const std::string label = id.toStdString();
        ASSERT_TRUE(Events().StartEvent({id, "", start, end, Leaderboard::gold})) << label;
        EXPECT_EQ(Events().AddValueEvent(id, 5)->value, runs ? 5 : 0) << label;
        EXPECT_EQ(contains(Events().GetLeaderboardByType(Leaderboard::gold), id), runs) << label;
        EXPECT_EQ(contains(Events().GetAllLeaderboardFinishAndNotReward(), id), !runs) << label;
    }
    SkipTime(1);
    EXPECT_TRUE(contains(Events().GetAllLeaderboardFinishAndNotReward(), "0..0")) << "a second after its end";
}

TEST_F(UserEventTest, LadderPointsDoubleToTheCapAndOnlyStartingOverResetsThem) {
    for (int win = 0; win < 70; ++win) Events().EndMatch("ladder", true);
    Events().EndMatch("ladder", false);
    // Starting an id that is already on record is refused and must leave its points as they were.
    EXPECT_FALSE(Events().StartEvent({"ladder", "", 0, 0, Leaderboard::gold}));
    Restart();
    LoadGame();
    // The first 12 wins give 1, 2, 4 and so on to 2048, together 4095. The other 58 of the 70 give
    // the cap of 4096 each.
    EXPECT_EQ(Ladder().value, 4095 + 58 * 4096);
    EXPECT_EQ(Ladder().GetNextPoint(), 4096);
    EXPECT_FALSE(Ladder().lastWin);

    Events().LoseStreak("ladder");
    // This passes the ladder's end at 100 seconds. The next win adds no points, yet still moves
    // the step from 1 to 2.
    SkipTime(200);
    Events().EndMatch("ladder", true);
    EXPECT_EQ(Ladder().value, 4095 + 58 * 4096);
    EXPECT_EQ(Ladder().GetNextPoint(), 2);

    EXPECT_EQ(Events().GetAllLeaderboardFinishAndNotReward().size(), 1u);
    Events().Rewards("ladder");
    EXPECT_TRUE(Events().GetAllLeaderboardFinishAndNotReward().empty());
}

TEST_F(UserEventTest, ListenersHearThePresentValueAndEachChange) {
    std::vector<qint64> heard;
    EventManager& manager = EventManager::Instance();
    // Registering calls the listener at once with the present value, the 0 in the expected list.
    // Taking 6 from 5 is refused and reports nothing, and after removal the last change goes
    // unheard.
    manager.AddCallbackEvent("ladder", {Owner(), [&](const std::any& record) {
                                            heard.push_back(std::any_cast<UserEventData*>(record)->value);
                                        }});

    EXPECT_TRUE(manager.AddEventValue("ladder", 5));
    EXPECT_FALSE(manager.SubEventValue("ladder", 6));
    EXPECT_TRUE(manager.SubEventValue("ladder", 2));
    EXPECT_FALSE(manager.AddEventValue("unknown", 1));
    manager.RemoveCallbackEvent("ladder", Owner());
    manager.AddEventValue("ladder", 1);
    EXPECT_EQ(heard, std::vector<qint64>({0, 5, 3}));
}

}  // namespace
