/*
 * Brings the game from launch to its first playable scene. OnLoadData runs the stages in a fixed
 * order: the saved game, the cue shop's cache, the servers, then JoinGame. The saved game has to
 * come first, because JoinGame picks the destination from the player's record and tutorial phase.
 * Frames are yielded between steps so that the screen keeps being drawn.
 */
#include "shell/home/loading_scene.h"

#include "competition/leaderboard/leaderboard_manager.h"
#include "cues/boxes/gift_box_configs.h"
#include "cues/cue_shop/shop_cue_item.h"
#include "match/entry/join_game_helper.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/device/device.h"
#include "player_data/record/user_info.h"
#include "player_data/save/game_data_manager.h"
#include "services/game_api/game_manager_server.h"
#include "services/logging/c_logger.h"
#include "services/maker_api/brelin_network_helper.h"
#include "services/online_services.h"
#include "services/social/fb_manager.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shop/cross_promotion/brelin_cross_ad_manager.h"

Routine LoadingScene::OnLoadData() {
    Log::Warning("LoadingScene Application.systemLanguage: " + Device::Instance().SystemLanguage());
    FBManager::Instance().RegisterCallback();
    LoadingManager::Instance().ShowLoading(true);
    // Gives the loading panel a frame to appear before the work starts.
    co_await EndOfFrame();
    CLogger::RegisterCrossThreadLog(&GameManager::Instance());
    co_await EndOfFrame();

    co_await LoadSavedGame();
    // Without a saved game the start ends here: no server is contacted and no scene is joined. The
    // panel is lowered because nothing after this would do it.
    if (!GameDataManager::Instance().IsLoaded()) {
        LoadingManager::Instance().ShowLoading(false);
        co_return;
    }
    ShopCueCacher::Instance().Prepare(ShopCueCacher::kScreenful);
    co_await ReachServers();
    JoinGame();
}

Routine LoadingScene::LoadSavedGame() {
    GameManager::Instance().LogMessage("Load Local Data");
    co_await GameDataManager::Instance().OnLoadData();
    GameManager::Instance().LogMessage("Load Local Data Complete");
    co_await EndOfFrame();
}

/// One request a frame. Nothing waits for a reply.
Routine LoadingScene::ReachServers() {
    GameManager::Instance().LogMessage("Network helper");
    StartOnlineServices();
    NetworkHelper::Instance().OpenGame();
    co_await EndOfFrame();
    BrelinCrossAdManager::Instance().FetchCrossAd();
    GiftBoxConfigs::Instance();
    co_await EndOfFrame();
    LeaderboardManager::Instance().GetAllLeaderboard();
    co_await EndOfFrame();
    GameManagerServer::Instance().Login();
    co_await EndOfFrame();
    co_await BrelinsDatas::BrelinNetworkHelper::Instance().LoginToBrelin();
    co_await EndOfFrame();
}

void LoadingScene::JoinGame() {
    using namespace TutorialDatas;
    UserInfo& player = UserInfo::Instance();
    // A returning player counts as finished whatever phase was stored. A stored TUT_PHASE_BOX, for
    // example, becomes final and leads home.
    if (!player.isNewUser) SetTutorialPhase(TUT_PHASE_FINAL);

    // A new player resumes by phase. The first two go to the table tutorial, the match phases to
    // the first game, and the box and room phases go home.
    switch (TUTORIAL_PHASE()) {
        case TUT_PHASE_FRESH:
        case TUT_PHASE_TABLE: return JoinTutorial();
        case TUT_PHASE_MATCH_DUE:
        case TUT_PHASE_MATCH: SetTutorialPhase(TUT_PHASE_MATCH); return JoinGameHelper::Instance().JoinFirstGame();
        case TUT_PHASE_BOX:
        case TUT_PHASE_ROOM: break;
        default:
            if (!player.isNewUser) break;
            // A new player in any other phase is a contradiction. It is logged, the record is put
            // right, and the player goes home like the rest.
            Log::Error("ERROR! Is new user true but Tutorial completed!");
            player.CompleteTutorialButErrorNewUser();
    }
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}

void LoadingScene::JoinTutorial() {
    // Set before joining, and TUT_PHASE_TABLE leads back here, so a tutorial broken off halfway is
    // begun again.
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_TABLE);
    JoinGameHelper::Instance().JoinTutorial();
}
