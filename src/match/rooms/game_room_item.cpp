/*
 * Fills the cards of rooms and tournaments and acts on their taps. ParseData has to come first,
 * since a tap reads the `config` pointer that it stores. A tap that passes IsCanJoinGame goes on
 * to the search for an opponent or to the tournament, and any other opens the coin shop. A room's
 * fee is taken only in the callback handed to the search dialog, not at the tap itself.
 */
#include "match/rooms/game_room_item.h"

#include "competition/tournament/tournament_manager_v2.h"
#include "match/entry/find_player_dialogs.h"
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/screens/shop_v2_dialog.h"

void GameRoomBooster::ParseBooster(const BoosterCommodity& shown) {
    booster = shown;
    // The card hides the whole box in this case, so its image and label can stay as they are.
    if (shown.type == BoosterType::NONE) return;
    ParseBoosterImage(shown.type);
    txtValue->SetText("x" + GameUtils::FormatMoneyDot(shown.value));
}

void GameRoomItem::ParseData(const GameRoomConfig& room) {
    // Only the address is kept, so the row must outlive the card.
    config = &room;
    SetRoomId(room.id);
    txtName->SetText(room.DisplayName());
    txtFee->SetText(Format("{0}: <color=#FFD700>{1}</color>",
                           LanguageManager::GetString("ROOM_TITLE_FEE", LanguageCategory::Games),
                           GameUtils::FormatMoneyDot(room.fee)));
    // The winner takes both fees: a fee of 500 shows a prize of 1000.
    txtPrize->SetText(GameUtils::FormatMoneyDot(2 * room.fee));
    txtRule->SetText(room.StringCallPocket());
    imgCity->SetSprite(room.sprCityName);
    imgBackground->SetSprite(room.sprBackground);
    box->SetActive(room.box.type != BoosterType::NONE);
    box->ParseBooster(room.box);
    // Challenge() is virtual, so this line asks about WinRoom here and about WinTournament on a
    // tournament's card.
    panelChallenge->SetActive(ChallengeDatas::Instance().IsContantChallenge(room.id, Challenge()));
}

void GameRoomItem::ClickJoinRoom() {
    if (IsCanJoinGame())
        SearchOpponent();
    else
        OpenCoinShop();
    SoundManager::Instance().PlayButtonClick();
}

void GameRoomItem::SearchOpponent() {
    // Drawn once, so that the opponent shown in the dialog is the one who sits down at the table.
    const PlayerModel bot = GameUtils::GetRandomUser();
    // The lambda holds its own copy of the row's address, so a card refilled while the dialog is
    // open doesn't change the room that was tapped.
    const auto payAndEnter = [room = config, bot] {
        // The balance may have changed since the tap. If the charge fails, no match starts and
        // nothing is logged.
        if (!UserProfile::Instance().UserBooster(LogSink::JoinGame, BoosterType::COIN, room->fee)) return;
        JoinGameHelper::Instance().JoinGame(room, bot, GameType::AI);
        JoinGameHelper::Instance().maxRoom = room->logId;
        LogBehavior::LogPush(Format("PlayGame-{0}", room->fee));
        LogBehavior::LogPush("GameScene");
    };
    GameManager::Instance().OnShowDialog<FindPlayerDialogs>(
        {GameUtils::GetMainPlayer(), bot, config->fee, FindJoinSource::HOME_NEW_GAME, {this, payAndEnter}, {}});
    if (TutorialDatas::TUTORIAL_PHASE() == TutorialDatas::TUT_PHASE_ROOM) UserInfo::Instance().CompleteTutorial();
}

void GameRoomItem::OpenCoinShop() {
    ShopV2Dialog::Open(ShopV2TabId::COIN);
    LogBehavior::LogPush("ShopCoin");
}

void TournamentRoomItem::ParseData(const GameRoomConfig& room) {
    GameRoomItem::ParseData(room);
    // A cast to a reference throws std::bad_cast for any other kind of row, so this card may be
    // filled only from tournament rows.
    const auto& tournament = dynamic_cast<const TournamentRoomConfig&>(room);
    SetIsUpperLevel3(UserLevelData::Instance().currentLevel >= kUnlockLevel);
    // Replaces the doubled fee that the base call has just written, so the base call must come
    // first.
    txtPrize->SetText(GameUtils::FormatMoneyDot(tournament.GetTotalPrize()));
    txtPlayer->SetText(
        Format(LanguageManager::GetString("TITLE_NUMPLAYER", LanguageCategory::Commons), tournament.player));
    // Despite the name, level 3 itself counts as unlocked; levels 1 and 2 see the lock text in
    // place of the rule.
    if (!IsUpperLevel3())
        txtRule->SetText(Format(LanguageManager::GetString("MODE_LOCK", LanguageCategory::Games), kUnlockLevel));
}

void TournamentRoomItem::ClickJoinRoom() {
    if (!IsCanJoinGame()) return OpenCoinShop();
    TournamentManagerV2::Instance().JoinTour(dynamic_cast<const TournamentRoomConfig&>(*config),
                                             GameUtils::GetMainPlayer());
    LogBehavior::LogPush(Format("PlayTournament-{0}", config->fee));
}
