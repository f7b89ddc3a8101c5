/*
 * Starts up the two home layouts and answers their buttons. The full layout checks for a forced
 * update, then deals with tutorials, pop-ups, first-join handlers and the login, in that order.
 * The lite layout just raises its own first-join event. FirstJoin keeps a separate event and flag
 * for each layout, so reaching one does not use up the other's first entry.
 */
#include "shell/home/home_scene.h"

#include "competition/tournament/tournament_manager_v2.h"
#include "cues/cue_shop/shop_cue_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "match/tutorial/tutorial_step_manager.h"
#include "platform/device/device.h"
#include "player_data/language/language_manager.h"
#include "services/analytics/fire_base_manager.h"
#include "services/game_api/game_manager_server.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/home/game_analytics_manager.h"
#include "shell/home/service_dialogs.h"
#include "shell/settings/setting_dialog.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/screens/money_pages.h"
#include "shop/screens/shop_v2_dialog.h"

namespace {

/// The first entry of a run into one of the two layouts.
template <class Scene>
struct FirstJoin {
    Event<> event;
    bool happened = false;

    static FirstJoin& Get() { return World::Local<FirstJoin>(); }
    void Raise() {
        // The flag is set before the handlers run, so a handler that raises again does nothing and
        // one that tries to register is refused.
        if (!std::exchange(happened, true)) event();
    }
};

void AskToUpdate(const QString& storeLink) {
    // The link is captured by value, because the button may be pressed long after this function
    // has returned.
    MessageBox::Instance()
        .ShowMessageBox(LanguageManager::GetString("UPGRADE_TITLE", LanguageCategory::Feature),
                        LanguageManager::GetString("UPGRADE_DES_NEWVERSION", LanguageCategory::Feature))
        .SetEvent({&World::Current(), [storeLink] { Device::Instance().OpenUrl(storeLink); }});
}

}  // namespace

bool HomeScene::RegisterCallbackFirstJoin(Callback<> handler) {
    auto& first = FirstJoin<HomeScene>::Get();
    // An empty handler is refused too. On false nothing was stored, so a caller that still wants
    // the work done must do it itself.
    if (!handler || first.happened) return false;
    first.event.Add(std::move(handler));
    return true;
}

void HomeScene::OnParseData() {
    // A forced update without a link is passed over, as the box would have nowhere to send the
    // player. With a link, everything below is skipped, and the first join still counts as not
    // having happened.
    if (QString storeLink; FireBaseManager::IsForceUpdate(storeLink) && !storeLink.isEmpty())
        return AskToUpdate(storeLink);
    // Comes before the pop-ups, which ask TutorialStepManager whether another tutorial stands in
    // their way.
    TutorialStepManager::CheckAppendTutorial();
    GameAnalyticsManager::Instance().AnalyticsHomeScene();
    FirstJoin<HomeScene>::Get().Raise();
    GameManagerServer::Instance().Login();
}

void HomeScene::ClickSetting() {
    GameManager::Instance().OnShowDialog<SettingDialog>();
}

void HomeScene::ClickBuy() {
    ShopV2Dialog::Open();
}

void HomeScene::ClickDeal() {
    GameManager::Instance().OnShowDialog<DealShopDialogs>();
}

void HomeScene::ClickNews() {
    GameManager::Instance().OnShowDialog<NewsDialogs>();
}
void HomeScene::ClickTestAds() {
    AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::HOME_SCENE);
}

Event<>& LiteHomeScene::OnFirstJoinSceneHome() {
    // Add handlers before the first entry, since the event is raised once.
    return FirstJoin<LiteHomeScene>::Get().event;
}
void LiteHomeScene::OnParseData() {
    FirstJoin<LiteHomeScene>::Get().Raise();
}
void LiteHomeScene::ClickVsBot() {
    JoinGameHelper::Instance().JoinGame(nullptr, GameUtils::GetRandomUser(), GameType::AI);
}

void LiteHomeScene::ClickVsTournament() {
    TournamentManagerV2::Instance().JoinTourLite(GameUtils::GetMainPlayer());
}

void LiteHomeScene::ClickVsFriend() {
    JoinGameHelper::Instance().VsFriend();
}
void LiteHomeScene::ClickFancy() {
    JoinGameHelper::Instance().QuickFire();
}

void LiteHomeScene::ClickShop() {
    // The same dialog class as in the full layout, loaded from the lite path.
    GameManager::Instance().OnShowDialogAt<ShopCueDialog>(ShopCueDialog::kLitePath);
}
