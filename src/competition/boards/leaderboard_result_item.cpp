/*
 * Fills the views of a single board entry, either from the entry itself or, until it arrives, from
 * the player's profile with kPending in place of the numbers. The derived view reuses the base and
 * adds a rank label.
 */
#include "competition/boards/leaderboard_result_item.h"

#include "competition/leaderboard/board_texts.h"
#include "match/players/player_model.h"
#include "player_data/profile/user_flag_configs.h"
#include "shell/utilities/game_utils.h"

void ChampionLeaderboardItem::ParseData(const LeaderBoardItemData& entry) {
    SetNickname(entry);
    txtPoints->SetText(GameUtils::FormatMoneyDot(entry.points));
    SetPictures(entry.avatarID, entry.flag);
}

void ChampionLeaderboardItem::ParseData(const PlayerModel& model) {
    txtNickname->SetPlainText(model.nickname);
    txtPoints->SetText(BoardTexts::kPending);
    SetPictures(model.avatar, model.CountryCode());
}

void ChampionLeaderboardItem::SetNickname(const LeaderBoardItemData& entry) {
    // Rank 3 and the name Ann give "#3 - Ann".
    txtNickname->SetPlainText(Format("#{0} - {1}", entry.ranking, entry.userName));
}

void ChampionLeaderboardItem::SetPictures(const QString& avatar, const QString& countryCode) {
    imgAvatar->ReplaceAvatar(avatar);
    imgFlag->SetSprite(UserFlagConfigs::Instance().GetFlagByCountryCode(countryCode));
}

void LeaderboardResultItem::ParseData(const LeaderBoardItemData& entry) {
    // The base calls the virtual SetNickname(), which is overridden here to show the bare name, so
    // the rank does not appear twice.
    ChampionLeaderboardItem::ParseData(entry);
    txtRank->SetText(Format("#{0}", entry.ranking));
}

void LeaderboardResultItem::ParseData(const PlayerModel& model) {
    ChampionLeaderboardItem::ParseData(model);
    txtRank->SetText(BoardTexts::kPending);
}
