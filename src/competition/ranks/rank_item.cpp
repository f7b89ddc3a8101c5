/*
 * Builds a money ranking that includes the player, and draws its rows, where a top place is marked
 * by a decoration and the others by a "#" number.
 */
#include "competition/ranks/rank_item.h"

#include "competition/leaderboard/board_texts.h"
#include "player_data/record/user_datas.h"

std::vector<PlayerModel> RankDatas::GetAllUser() const {
    const UserInfo& player = UserInfo::Instance();
    std::vector<PlayerModel> all = users;
    all.emplace_back(player.id, player.nickname, player.avatar, UserDatas::Instance().Balance(BoosterType::COIN), false,
                     0);
    // The player was added last and the sort is stable, so on equal money the player stands below
    // the others.
    std::ranges::stable_sort(all, std::greater{}, &PlayerModel::money);
    return all;
}

void RankItem::ParseRank(const PlayerModel& info, int rank) {
    ParseData(info);
    ShowRank(rank, rank + 1, IsMine());
}

void RankItem::ParseRank(int rank, qint64 score, bool isMe) {
    SetMoney(score);
    SetNickName(BoardTexts::Get("RANK_UNKNOWN"));
    ShowRank(rank, rank, isMe);
}

void RankItem::SetMoney(qint64 money) {
    PlayerCommon::SetMoney(money);
    txtMoney->ParseData(money);
}

void RankItem::ShowRank(int rank, int number, bool isMe) {
    // Null for a rank beyond the decorations, which then hides them all: with three, rank 2 shows
    // "3" and rank 3 shows "#4".
    const Node* earned = panelRanks.value(rank);
    for (Node* decoration : panelRanks) decoration->SetActive(decoration == earned);
    txtRank->SetText(earned ? ToText(number) : Format("#{0}", number));
    panelMine->SetActive(isMe);
}
