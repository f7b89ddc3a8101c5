#pragma once

#include "match/players/player_common.h"
#include "shell/widgets/text_currency.h"

/// A local list of players.
struct RankDatas {
    std::vector<PlayerModel> users;

    /// These and the player, the richest first.
    std::vector<PlayerModel> GetAllUser() const;
};

/// A row of a rank list. Ranks count from 0.
class RankItem : public PlayerCommon {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/Ranks/RankRow";

    WIRED(Label, txtRank)
    WIRED(Node, panelMine)
    /// The decorations of the first three.
    WIRED_LIST(Node, panelRanks)
    WIRED(TextCurrency, txtMoney)

    void ParseRank(const PlayerModel& info, int rank);
    /// An entry of the games service, whose rank is shown as it comes.
    void ParseRank(int rank, qint64 score, bool isMe);
    void SetMoney(qint64 money) override;

private:
    void ShowRank(int rank, int number, bool isMe);
};
