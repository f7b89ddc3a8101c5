/*
 * Keeps the player's special offer and hands out bought packages. The day since installing sets
 * limitedPackState, ReplaceOffer turns that state into an offer, and the result is saved. Readers
 * go through CurrentLimitedConfig, which makes or repairs the offer on demand. A sale enters
 * through Grant, which ends in Buy, where the count and the schedule move on.
 */
#include "shop/offers/user_package_offer.h"

#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shop/offers/package_screens.h"
#include "shop/vip/user_vip_data.h"

namespace {

using OfferKind = PackageBonusConfigs::LimitedPackageType;

constexpr int kBeginnerDays = 3;
/// At the start of each week but the first.
constexpr int kMasteryDays = 2;

int DaysSinceInstall() {
    return UserDailyRewardData::Instance().GetCountDayInstallGame();
}

OfferKind ScheduledKind(int days) {
    if (days < kBeginnerDays) return OfferKind::BEGINER;
    // Days 0 to 2 are for beginners, 3 to 6 limited, 7 and 8 mastery, 9 to 13 limited, and 14
    // starts mastery again.
    return days % PackageBonusConfigs::kDaysInWeek < kMasteryDays ? OfferKind::MARTERY : OfferKind::LIMITED;
}

}  // namespace

void PackageBonusData::CreateData(PackageBonusConfigs::LimitedPackageType type) {
    // A filled offer is left alone by a second call, so a new one needs a new object, as
    // ReplaceOffer makes.
    if (std::exchange(inited, true)) return;
    config = PackageBonusConfigs::Instance().GetLimitedBonusByType(type, DaysSinceInstall());
    timeShow = config ? config->timeShow : 0;
}

UserPackageOffer& UserPackageOffer::Instance() {
    return *UserDatas::Instance().packageOffer;
}

void UserPackageOffer::NewDay() {
    SetLimitedStateByDays(DaysSinceInstall());
    ReplaceOffer();
    SaveGame();
}

void UserPackageOffer::SetLimitedStateByDays(int days) {
    if (days < 0) return;
    // The flag is used up as it is read. After a mastery sale on day 7, the next step gives
    // LIMITED even on day 8, and the one after follows the calendar again.
    limitedPackState = std::exchange(isBoughtSpecialLimited, false) ? OfferKind::LIMITED : ScheduledKind(days);
}

void UserPackageOffer::ReplaceOffer() {
    currentLimitedConfig.emplace().CreateData(limitedPackState);
    // An offer without a package is dropped, so the next CurrentLimitedConfig tries again through
    // NewDay.
    if (!currentLimitedConfig->config) currentLimitedConfig.reset();
}

std::optional<PackageBonusData> UserPackageOffer::CurrentLimitedConfig() {
    if (!currentLimitedConfig) NewDay();
    if (currentLimitedConfig && !currentLimitedConfig->inited) {
        ReplaceOffer();
        SaveGame();
    }
    // A missing config is treated as one with an empty cueid, so both cases are dropped here.
    if (currentLimitedConfig && currentLimitedConfig->config.value_or(PackageBonusConfig{}).cueid.isEmpty()) {
        currentLimitedConfig.reset();
        SaveGame();
    }
    return currentLimitedConfig;
}

std::vector<PackageBonusConfig> UserPackageOffer::getConfig() const {
    std::vector<PackageBonusConfig> packages = PackageBonusConfigs::Instance().packages;
    std::erase_if(packages, std::not_fn(&PackageBonusConfig::HasLockedCue));
    return packages;
}

void UserPackageOffer::Grant(PackageBonusConfig package) {
    UserVIPData& vip = UserVIPData::Instance();
    UserProfile& profile = UserProfile::Instance();
    UserBehaviorDatas::Instance().Purchase(package.money);
    vip.AddVP(package.vipPoint);
    profile.AddBooster(LogSource::Package, package.box);
    // Comes after AddVP, so BoughtCoins is asked when this package's own points are already in.
    profile.AddBooster(LogSource::Package, BoosterType::COIN, vip.BoughtCoins(package.coin.value));
    // A cue already owned stays as it is, but its shop rows still hear of the sale.
    if (!package.cueid.isEmpty()) CueManager::Instance().WinCue(package.cueid);
    if (const CueData* cue = package.CueData()) GameManager::Instance().OnShowDialog<OpenCueDialog>(cue);
    GameManager::Instance().CloseDialog<PackageBonusDialog>();
    Buy(package.packagename);
}

void UserPackageOffer::Buy(const QString& name) {
    // Counted before ReplaceOffer, because the limited template depends on timeBuy: the third
    // purchase already brings the regular buyer's offer.
    ++timeBuy;
    if (currentLimitedConfig && currentLimitedConfig->config && currentLimitedConfig->config->packagename == name) {
        if (limitedPackState == OfferKind::BEGINER || limitedPackState == OfferKind::MARTERY) {
            isBoughtSpecialLimited = true;
            // Set before ReplaceOffer, which would otherwise make the same beginner or mastery
            // offer again.
            limitedPackState = OfferKind::LIMITED;
        }
        ReplaceOffer();
    }
    SaveGame();
}
