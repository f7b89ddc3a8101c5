#pragma once

#include "competition/leaderboard/leaderboard_messages.h"
#include "match/players/player_common.h"
#include "shell/widgets/recycler_view_ui_vertical.h"
#include "shell/widgets/row_cacher.h"
#include "shell/widgets/text_currency.h"

/// One row of the ladder's rank list.
class ChampionRankItem : public PlayerCommon {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/Champion/RankRow";

    WIRED(TextCurrency, txtMoney)

    void ParseRankData(const LeaderboardMemberData& member);
    void SetMoney(qint64 money) override { txtMoney->ParseData(money); }
};

class ChampionRankCache : public RowCacher<ChampionRankCache, ChampionRankItem> {
public:
    static constexpr int kScreenful = 7;
};

/// The first hundred of a ladder, in a recycled list.
class ChampionLeaderboard : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panelLoading)
    WIRED(RecyclerViewUIVertical, recyclerView)

    /// The rows stay as they are until an answer that holds members arrives.
    void ParseData(const QString& leaderboardID);
    int GetCount() const { return int(ranks_.size()); }

private:
    Routine LoadLeaderBoard(QString leaderboardID);
    void GetLeaderboardSuccess(const QString& reply);
    void GetLeaderboardError(const QString& error);
    void ParseRank();

    std::vector<LeaderboardMemberData> ranks_;
};
