/*
 * Carries out the player's actions on cues and answers queries about the collection. Buying and
 * upgrading first run a check that gives a verdict; a refusal opens a screen that can help, if
 * there is one, and passes the reason on, while a success takes the currency, changes `CueDatas`,
 * calls back, saves and counts achievements. Won and restored cues skip the check and the payment.
 * The queries filter the lists of `CueDatas`, and the last part works out the stats of the
 * player's cue and of a bot's.
 */
#include "cues/collection/cue_manager.h"

#include "cues/collection/cue_datas.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_step_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/save/game_data_manager.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/missions/mission_id.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "services/logging/log_behavior.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_define.h"
#include "shell/core/game_manager.h"
#include "shell/home/home_scene.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"

namespace {

using Reason = CueManager::Reason;

bool IsMoney(CueUnlockType type) {
    return type == CueUnlockType::Coin || type == CueUnlockType::Cash;
}

// Anything but cash comes out as coins, so callers make sure with `IsMoney` first.
BoosterType CurrencyOf(CueUnlockType type) {
    return type == CueUnlockType::Cash ? BoosterType::CASH : BoosterType::COIN;
}

CueManager::Verdict CheckCanPay(const CueData& cue, CueUnlockType type) {
    // An empty verdict means yes. The price follows from the cue's level, so the same test serves
    // the unlock and the upgrades.
    if (UserProfile::Instance().IsHasBooster(CurrencyOf(type), cue.UpgradePrice())) return {};
    return {type == CueUnlockType::Cash ? Reason::CUE_NOT_ENOUGH_CASH : Reason::CUE_NOT_ENOUGH_MONEY};
}

void ShowWhereToGetMore(const QString& reason) {
    if (reason == Reason::CUE_NOT_ENOUGH_CARDS) {
        ShopV2Dialog::Open(ShopV2TabId::CARD);
    } else if (reason == Reason::CUE_NOT_ENOUGH_CASH) {
        ShopV2Dialog::Open(ShopV2TabId::CASH);
    } else if (reason == Reason::CUE_NOT_ENOUGH_MONEY) {
        GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
        LogBehavior::LogPush("VideoBonus");
    }
}

void Refuse(const CueManager::Verdict& verdict, const Callback<QString>& onFail) {
    ShowWhereToGetMore(verdict.reason);
    onFail(verdict.reason);
}

CueFilter OfTier(CueTier tier) {
    // Captured by value, since the filter outlives this call. It reads `config` without a test,
    // which the lists from `CueDatas` allow because they hold linked records only.
    return [tier](const CueData& cue) { return cue.config->tier == tier; };
}

}  // namespace

CueManager::Verdict CueManager::CheckCanBuy(const CueData& cue) const {
    if (cue.kind != Kind::NotUnlocked || !IsMoney(cue.config->unlockType)) return {Reason::CUE_CANT_BE_BOUGHT};
    // Cards are tested before money, so a player short of both is sent to the cards tab.
    if (cue.cards < cue.RequirementCard()) return {Reason::CUE_NOT_ENOUGH_CARDS};
    return CheckCanPay(cue, cue.config->unlockType);
}

CueManager::Verdict CueManager::CheckCanUpgrade(const CueData& cue) const {
    // Tested first, because a maxed cue would fail the next test as well and get the less exact
    // reason.
    if (cue.IsMaxLevel()) return {Reason::CUE_MAX_LEVEL};
    if (cue.kind != Kind::UnlockedNonMaxed) return {Reason::CUE_CANT_UPGRADE};
    if (cue.cards < cue.RequirementCard()) return {Reason::CUE_NOT_ENOUGH_CARDS};
    const UnlockType type = cue.config->upgradeType;
    if (type == UnlockType::PlayLevel || type == UnlockType::PlayChampion) return {Reason::CUE_UPGRADE_BY_OTHER_METHOD};
    if (!IsMoney(type)) return {Reason::CUE_CANT_UPGRADE};
    return CheckCanPay(cue, type);
}

void CueManager::BuyCue(const CueData& cue, Callback<> onSuccess, Callback<QString> onFail) {
    if (const Verdict verdict = CheckCanBuy(cue); !verdict) return Refuse(verdict, onFail);
    // Read before the unlock: `cue` may be the collection's own record, and once its level is 1
    // this would give the cards of the next step. The price depends on the level too, so the
    // payment also comes first.
    const qint64 cardsUsed = cue.RequirementCard();
    UserProfile::Instance().UserBooster(LogSink::BuyCue, CurrencyOf(cue.config->unlockType), cue.UpgradePrice());
    CueDatas::Instance().BuyCue(cue.id, true);
    OnCueBought(cue.id);
    onSuccess();
    SaveGame();
    AchievementDatas::Instance().DoStep(MissionID::BUY_CUE, 1);
    AchievementDatas::Instance().DoStep(MissionID::USE_CARD, cardsUsed);
    LogBehavior::LogNoPush("BuyCue");
}

void CueManager::UpgradeCue(const CueData& cue, Callback<> onSuccess, Callback<QString> onFail) {
    if (const Verdict verdict = CheckCanUpgrade(cue); !verdict) return Refuse(verdict, onFail);
    const qint64 cardsUsed = cue.RequirementCard();
    UserProfile::Instance().UserBooster(LogSink::UpgradeCue, CurrencyOf(cue.config->upgradeType), cue.UpgradePrice());
    CueDatas::Instance().UpgradeCue(cue.id);
    onSuccess();
    AchievementDatas::Instance().DoStep(MissionID::USE_CARD, cardsUsed);
    SaveGame();
    LogBehavior::LogNoPush("UpgradeCue");
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::COMPLETE_UPGRADE_STAT_ITEM);
}

void CueManager::ChangeCue(const CueData& cue, Callback<> onSuccess) {
    // Set before the callback, so that `onSuccess` already finds the new id in `CurrentCueId`.
    CueDatas::Instance().ChangeCurrentCue(cue.id);
    onSuccess();
    SaveGame();
    OnCueChanged(cue);
    LogBehavior::LogNoPush("ChangeCue");
}

void CueManager::AddCard(const QString& id, qint64 count) {
    const CueData* ready = CueDatas::Instance().AddCard(id, count);
    OnCardBought(id);
    // `ready` speaks only for the cards, so the offer still runs the full check, money included.
    if (ready && TutorialDatas::CheckNeedShowTUtorialBuyOrUpgradeCue()) OfferCueTutorial(*ready);
    SaveGame();
}

void CueManager::OfferCueTutorial(const CueData& cue) const {
    QString step;
    if (cue.kind == CueKind::NotUnlocked && CheckCanBuy(cue))
        step = TutorialStepManager::ARG_TUT_BUY_CUE;
    else if (cue.kind == CueKind::UnlockedNonMaxed && CheckCanUpgrade(cue))
        step = TutorialStepManager::ARG_TUT_UPGRADE_CUE;
    // Still empty for a maxed cue and for one that the player cannot pay for.
    if (step.isEmpty()) return;
    if (qobject_cast<HomeScene*>(World::Current().Scene()))
        TutorialStepManager::SummonTutorialStepManager(step, {cue.id});
    else
        TutorialStepManager::RegisterAppendTutorial(step, {cue.id});
}

void CueManager::WinCue(const QString& id) {
    // No cards are taken, so those already collected stay on the record for later upgrades.
    CueDatas::Instance().BuyCue(id, false);
    OnCueBought(id);
    SaveGame();
}

void CueManager::RestoreCue(const QStringList& ids, const QString& usingCue) {
    // Unlike `WinCue`, this neither calls `OnCueBought` nor saves. An id that is unknown or
    // already unlocked only logs an error, and the loop goes on.
    for (const QString& id : ids) CueDatas::Instance().BuyCue(id, false);
    CueDatas::Instance().ChangeCurrentCue(usingCue);
}

void CueManager::NewUser() {
    // Needs the locked collection that `ParseDataFirstTime` builds, because only a linked and
    // locked record can be unlocked.
    RestoreCue({GameDefine::ID_CUE_DEFAULT}, GameDefine::ID_CUE_DEFAULT);
}

QString CueManager::CurrentCueId() const {
    return CueDatas::Instance().currentCueId;
}

CueData* CueManager::GetDataById(const QString& id) const {
    return ShopCueConfigs::Instance().GetConfig(id) ? CueDatas::Instance().GetCue(id) : nullptr;
}

CueData* CueManager::GetCountryCueByRegionNotSafe(const QString& regionISOCode) const {
    if (regionISOCode.isEmpty()) return nullptr;
    // Country cues have the region code in capitals as their id, so `us` looks for `US`.
    CueData* cue = CueDatas::Instance().GetCue(regionISOCode.toUpper());
    // Most regions have no cue, so this is no error.
    if (!cue) Log::Info("ShopCueConfigs GetConfig NOT FOUND: " + regionISOCode);
    return cue;
}

CueList CueManager::GetDatasByKind(Kind kind) const {
    // Matches one list exactly; a combined kind such as `NonMaxed` has none and needs
    // `GetDatasByKindExtend`.
    return CueDatas::Instance().GetListSimple(kind);
}

CueList CueManager::GetDatasByKindExtend(Kind kinds) const {
    return CueDatas::Instance().GetListComplex(kinds);
}

CueList CueManager::GetDatasByTierKind(Tier tier, Kind kind) const {
    return FilterCues(GetDatasByKind(kind), OfTier(tier));
}

CueList CueManager::GetDatasByTierKind(Tier tier, Kind kind, const CueFilter& filter) const {
    return FilterCues(GetDatasByTierKind(tier, kind), filter);
}

CueList CueManager::GetDatasByTierKindExtend(Tier tier, Kind kinds) const {
    return FilterCues(GetDatasByKindExtend(kinds), OfTier(tier));
}

CueList CueManager::GetDatasByTier(Tier tier) const {
    CueList cues;
    for (const ShopCueConfig* config : ShopCueConfigs::Instance().GetConfigsByTier(tier)) {
        if (CueData* cue = GetCueDataFromConfig(*config)) cues.push_back(cue);
    }
    return cues;
}

CueList CueManager::QueryDatasNeedUpgradeWithCardsLeft(qint64 countCardsLeft) const {
    return FilterCues(GetDatasByKindExtend(Kind::NonMaxed), [countCardsLeft](const CueData& cue) {
        // A cue that needs 10 cards and holds 7 misses 3, so it passes with 3 or more left and not
        // with 2. One that already has enough is left out.
        const qint64 missing = cue.RequirementCard() - cue.cards;
        return missing > 0 && missing <= countCardsLeft;
    });
}

QString CueManager::TierToString(Tier tier) {
    switch (tier) {
        case Tier::Standard: return "Standard";
        case Tier::Country: return "Country";
        case Tier::Rare: return "Rare";
        case Tier::Legendary: return "Legendary";
        default: return {};
    }
}

std::vector<CueKind> CueManager::SplitKind(Kind source) {
    // The order counts: `GetListComplex` puts each kind in front of the ones before it, which
    // brings the most advanced to the top.
    std::vector kinds{Kind::NotUnlocked, Kind::UnlockedNonMaxed, Kind::Maxed};
    std::erase_if(kinds, [source](Kind kind) { return !CheckKind(kind, source); });
    return kinds;
}

CueStats CueManager::CurrentCueStats() const {
    const CueData* cue = CueDatas::Instance().GetCurrentCue();
    // The saved id may name a cue that has left the catalogue and is no longer found; the default
    // cue then stands in, without changing the saved choice.
    if (!cue) cue = CueDatas::Instance().GetCue(GameDefine::ID_CUE_DEFAULT);
    if (cue) return CueStats::CreateForRealUsing(cue->CurrentStats(), *cue->config);
    Log::Error("CueManager.GetCurrentCueStats - Cue default ERROR");
    return CueStats::CreateBasic();
}

CueStats CueManager::GetStatsOfRandomCueForBot(const QString& botRegionCode) {
    cueOfOBot_ = GetCueForRandomBot(botRegionCode);
    if (!cueOfOBot_) {
        const CueData* starter = GetDataById(GameDefine::ID_CUE_DEFAULT);
        if (!starter) return CueStats::CreateBasic();
        // A level 1 copy of the default cue, so the player's own record keeps its level.
        cueOfOBot_ = CueData::CreateForBot(*starter, 1);
    }
    return CueStats::CreateForRealUsing(cueOfOBot_->CurrentStats(), *cueOfOBot_->config);
}

CueStats CueManager::StatsByCueData(const CueData& data) const {
    // Looks one level ahead: a locked cue, at level 0, gives the stats of level 1.
    return CueStats::CreateForRealUsing(data.NextStats(), *data.config);
}
