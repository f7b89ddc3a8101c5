/*
 * Fills a board row from an entry. Rows are recycled, so ParseData() sets again whatever an
 * earlier entry may have changed.
 */
#include "competition/boards/leader_board_v2_item.h"

#include "competition/leaderboard/board_texts.h"
#include "player_data/profile/user_flag_configs.h"
#include "services/game_api/game_manager_server.h"
#include "shell/utilities/game_utils.h"

void LeaderBoardV2Item::ParseData(const LeaderBoardItemData& entry, Callback<const LeaderBoardV2Item&> cbClick) {
    SetActive(true);
    data_ = entry;
    cbClick_ = std::move(cbClick);
    isMain_ = entry.id == GameManagerServer::Instance().MemberId();

    txtUserName->SetPlainText(entry.userName);
    imgAvatar->ReplaceAvatar(entry.avatarID);
    imgFlag->SetSprite(UserFlagConfigs::Instance().GetFlagByCountryCode(entry.flag));
    ParseRanking();
    ParsePoints();
    imgMine->SetActive(isMain_);
    // Ranks 1, 3 and 5 have places 0, 2 and 4 and show the stripe.
    if (!isMain_) imgOddIndex->SetActive(Place() % 2 == 0);
}

void LeaderBoardV2Item::ParseRanking() {
    // A place outside the list gives null: rank 4 is place 3, so all three medals go off and the
    // number shows instead. An entry without a rank has place -1 and ends the same way.
    const Node* earned = listObjectMedals.value(Place());
    for (Node* medal : listObjectMedals) medal->SetActive(medal == earned);
    txtRanking->SetActive(!earned);
    txtRanking->SetText(BoardTexts::Get("LEADERBOARD_RANK", data_.ranking));
}

void LeaderBoardV2Item::ParsePoints() {
    const QString color = QStringList{"#E5CE0E", "#A5B6C8", "#DCA86F"}.value(Place(), "#FFFFFF");
    txtPoints->SetText(GameUtils::WrapColor(GameUtils::FormatMoneyDot(data_.points), color));
}
