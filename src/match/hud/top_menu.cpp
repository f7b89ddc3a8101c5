/*
 * Passes menu clicks to the running game and writes the score and the pot into the labels of the
 * HUD.
 */
#include "match/hud/top_menu.h"

#include "match/entry/join_game_helper.h"
#include "platform/engine/text.h"
#include "table/scene/pool_game.h"

void TopMenu::ClickMenu() {
    PoolGame::Instance().ClickMenu();
}

void TopMenuVersus::UpdateScorePlayer(int score1, int score2) {
    if (txtScore) txtScore->SetPlainText(Format("{0}   -   {1}", score1, score2));
}

void TopMenuStandard::ParseData() {
    // The pot is both players' fees: a fee of 500 shows 1000. Without a room config the label
    // keeps its text.
    if (const GameRoomConfig* room = JoinGameHelper::Instance().GameConfig())
        txtBet->SetText(GameUtils::FormatMoneyDot(room->fee * 2));
}
