/*
 * Sets a match up and passes pause, resume and leave on to its rule. Init takes the game type from
 * the join data, then Start runs JoinGame, which creates the top bar and the rule, starts the rule
 * and seats the players. That order matters: seats come from the top bar, and each seated player
 * is handed to the rule. The pause and leave calls do nothing while there is no rule.
 */
#include "table/scene/pool_game.h"

#include "competition/champion/pool_rule_champion.h"
#include "competition/tournament/pool_rule_tournament.h"
#include "match/entry/join_game_helper.h"
#include "match/event_mode/pool_rule_event.h"
#include "match/hud/game_menu_dialog.h"
#include "match/hud/top_menu.h"
#include "match/lucky_shot/pool_rule_lucky_shoot.h"
#include "match/nine_ball/pool_rule_nine.h"
#include "match/players/player_profiles.h"
#include "match/quick_fire/pool_rule_quick_fire.h"
#include "match/rooms/pool_rule_ai.h"
#include "match/rules/pool_rule_friend.h"
#include "match/rules/pool_rule_standard.h"
#include "match/snooker/pool_rule_snooker.h"
#include "match/tutorial/pool_rules_ai_tut_v2.h"
#include "match/tutorial/pool_rules_tutorial_v2.h"
#include "match/tutorial/tutorial_datas.h"
#include "shell/core/game_manager.h"

void PoolGame::Init() {
    World::Current().SetTargetFrameRate(targetFrameRate);
    // Without join data the type stays as it was.
    if (const JoinGameData* setup = JoinGameHelper::Instance().GameData()) gameType_ = setup->gameType;
}

void PoolGame::JoinGame() {
    AddTopMenuAndRule();
    ballInHand->OnFireBall();
    // A game type that the switch doesn't list leaves the rule null. Returning here also protects
    // the seating below, which uses the rule unchecked.
    if (!baseRule_) return Log::Error(QStringLiteral("Game type %1 has no rule").arg(int(gameType_)));
    baseRule_->JoinGame();
    SeatPlayers();
}

void PoolGame::AddTopMenuAndRule() {
    switch (gameType_) {
        case GameType::Standard: return Add<PoolRuleStandard>("TopMenuStandard");
        case GameType::TEST: return Add<PoolRuleStandard>("TopMenuTest");
        case GameType::VsFriend: return Add<PoolRuleFriend>("TopMenuVsFriend");
        case GameType::AI: return AddRoomMatch();
        case GameType::Tutorial: return Add<PoolRulesTutorialV2>("TopMenuTutorialV2");
        case GameType::QuickFire: return Add<PoolRuleQuickFire>("TopMenuQuickFire");
        case GameType::LuckyShoot: return Add<PoolRuleLuckyShoot>("TopMenuLuckyShoot");
        case GameType::Tounament: return Add<PoolRuleTournament>("TopMenuTournament");
        case GameType::Pool9: return Add<PoolRuleNine>("TopMenuPoolNine");
        case GameType::Event: return Add<PoolRuleEvent>("TopMenuEvent");
        case GameType::Snooker: return Add<PoolRuleSnooker>("TopMenuSnooker");
        case GameType::Champion: return Add<PoolRuleChampion>("TopMenuChampion");
        default: return;
    }
}

void PoolGame::AddRoomMatch() {
    using namespace TutorialDatas;
    // The phase is read again on the next line, so a match that was due becomes the guided one
    // within this same call.
    if (TUTORIAL_PHASE() == TUT_PHASE_MATCH_DUE) SetTutorialPhase(TUT_PHASE_MATCH);
    if (TUTORIAL_PHASE() == TUT_PHASE_MATCH) return Add<PoolRulesAITutV2>("TopMenuMultipleAI");
    Add<PoolRuleAI>("TopMenuMultipleAI");
}

template <class ModeRule>
void PoolGame::Add(const QString& topMenuName) {
    // The top bar is stored before the rule is created, so GetTopMenu already finds it when the
    // rule's constructor runs.
    topMenu_ = World::Instantiate<TopMenu>("UI/BattleScene/" + topMenuName, topPanel);
    UseRule<ModeRule>();
}

void PoolGame::SeatPlayers() {
    const JoinGameData* setup = JoinGameHelper::Instance().GameData();
    if (!setup) return Log::Error("The match has no setup");
    for (int position = 0; position < int(setup->players.size()); ++position) {
        // An empty entry still takes its seat, filled by a random user: with players {A, empty}, A
        // sits at 0 and the random user at 1.
        const std::optional<PlayerModel>& player = setup->players[position];
        OnJoinPlayer(PoolPlayerModel(player ? *player : GameUtils::GetRandomUser()), position);
    }
}

void PoolGame::OnJoinPlayer(const PoolPlayerModel& user, int position) {
    PoolPlayer* seat = topMenu_ ? topMenu_->GetPlayerByPosition(position) : nullptr;
    // A top bar may have fewer seats than the setup has players; a player without a seat is never
    // handed to the rule.
    if (!seat) return;
    seat->JoinGame(user, position);
    baseRule_->AddPlayer(seat);
}

void PoolGame::OnPauseGame() {
    if (baseRule_) baseRule_->PauseGame(true);
}

void PoolGame::OnResumeGame() {
    if (baseRule_) baseRule_->PauseGame(false);
}

void PoolGame::LeaveGame() {
    if (baseRule_) baseRule_->LeaveGame();
}

void PoolGame::ClickMenu() {
    OnPauseGame();
    GameManager::Instance().OnShowDialog<GameMenuDialog>();
}

void PoolGame::ShowControl(bool isShow) {
    fireSlider->Show(isShow);
    // Showing the slider leaves the wheel as it is; ShowMiniControl brings it back.
    if (!isShow) controlCue->Show(false);
}
