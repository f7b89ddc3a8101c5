#pragma once

#include <QUrlQuery>

#include "competition/leaderboard/leaderboard_manager.h"
#include "competition/leaderboard/leaderboard_messages.h"
#include "platform/engine/world.h"
#include "platform/standins/local_game_api.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

/// Answers as the stand-in game API does, except that every board's top list holds 10,000 members.
inline HttpResponse CrowdedBoards(const HttpRequest& request) {
    constexpr int kMembers = 10'000;
    const QUrl url(request.url);
    if (!url.path().contains("/top/")) return World::Local<LocalGameApi>().Handle(request);

    // Names and countries pair up by index. One name holds markup, as a player's own text might.
    const QStringList names{"Marta", "Kenji", "<b>Oli</b>", "Amara", "Tomas", "Priya", "Lucas"};
    const QStringList countries{"ES", "JP", "GB", "NG", "CZ", "IN", "BR"};
    const int size = QUrlQuery(url).queryItemValue("pageSize").toInt();
    // The page number is the last part of the path and counts from 1: page 3 of size 50 ends at
    // rank 150 and starts at 101. A page past the last member comes back empty.
    const int last = url.fileName().toInt() * size;
    LeaderboardResponse page;
    page.data.emplace();
    for (int rank = last - size + 1; rank <= std::min(last, kMembers); ++rank) {
        const int person = (rank - 1) % int(names.size());
        page.data->push_back({.publicID = QString::number(rank),
                              .score = 2'480'000 / rank,
                              .rank = rank,
                              .id = 100 + rank,
                              .nickname = names[person],
                              .avatar = QString::number(1 + rank % 24),
                              .local = countries[person]});
    }
    return {200, ToJson(page)};
}

/// A player at home, online against a server whose boards are crowded, once the list of boards has come.
class CrowdedBoardsTest : public OnlineTest {
protected:
    void SetUp() override {
        server.handler = CrowdedBoards;
        // The handler is set first, so that the restarted game's first requests already meet the
        // crowded boards.
        RestartWith({{"gameApi", server.Url()}});
        StartPlayer();
        GoHome();
        ASSERT_TRUE(WaitForNetwork([] { return LeaderboardManager::Instance().TopCoinLeaderboard().has_value(); }));
    }

    TestHttpServer server;
};
