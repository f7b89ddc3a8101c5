/*
 * Runs the offline bonus from offer to payment, with its state kept in UserBonusOffline. Init
 * starts the offer when the icon is shown without a connection; a click pays it once the
 * connection is back, and OnCollected clears up after the coins have flown.
 */
#include "shell/home/icon_bonus_reward.h"

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_settings.h"
#include "services/game_api/network_helper.h"
#include "services/logging/log_categories.h"
#include "shell/dialogs/message_box.h"
#include "shell/home/home_bars.h"
#include "shell/utilities/game_utils.h"
#include "shop/video_bonus/video_front_ends.h"

void IconBonusReward::Init() {
    UserBonusOffline& offer = UserBonusOffline::Instance();
    const bool online = NetworkHelper::IsInternet();
    // An offer already running is not started again. One begun offline stays visible when the icon
    // is next shown online, which is when it can be collected.
    if (!online && !offer.isShowBonus) offer.ShowBonus();
    panelBonus->SetActive(offer.isShowBonus);
    txtReward->SetText(Format("+{0}", GameUtils::FormatMoneyDot(UserBonusOffline::BONUS_MONEY)));
    txtInternet->SetText(
        LanguageManager::GetString(online ? "HOME_GET_BONUS" : "HOME_NO_INTERNET", LanguageCategory::Feature));
}

void IconBonusReward::OnClickIcon() {
    BaseIcon::OnClickIcon();
    UserBonusOffline& offer = UserBonusOffline::Instance();
    if (!offer.isShowBonus) return;
    if (!offer.isCollect || !NetworkHelper::IsInternet()) {
        MessageBox::Instance().ShowMessageBox(LanguageManager::GetString("TITLE_NONETFULL", LanguageCategory::Commons),
                                              LanguageManager::GetString("DES_NONET", LanguageCategory::Commons));
        return;
    }
    // The coins are credited and the offer closed before the animation, so the payment does not
    // depend on the flight finishing.
    UserProfile::Instance().AddBooster(LogSource::Offline, BoosterType::COIN, UserBonusOffline::BONUS_MONEY);
    offer.CollectBonus();
    TopMenuUI::ShowAnimCollectReward(BoosterType::COIN, panelBonus, {this, &IconBonusReward::OnCollected});
}

void IconBonusReward::OnCollected() {
    panelBonus->SetActive(false);
    // The video reward icons are reloaded now that the offer is closed.
    for (IconVideoReward* icon : FindAll<IconVideoReward>(World::Current().Canvas())) icon->Reload();
}
