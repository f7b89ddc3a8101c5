/*
 * Decides what a mission's button does and what its title and caption say, by the mission's type.
 * One table links each listed type to the end of its title key and to a function that builds its
 * target; Create and GetName both look it up through FindKind. Several types share one target
 * class, so the title is taken from the record's type and not from the class. Targets hold no
 * state of their own and receive the record with each call.
 */
#include "progression/missions/mission_target.h"

#include "cues/cue_shop/shop_cue_dialog.h"
#include "match/entry/join_game_helper.h"
#include "player_data/cards/user_info_dialog.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_settings.h"
#include "progression/common/feature_text.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_dialogs.h"
#include "progression/wheel/wheel_dialog.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/text_area.h"
#include "shell/home/tab_home.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/cosmetics/cosmetic_pages.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"

namespace {

/// The base of the missions that are done in a shop.
struct MissionInShop : MissionTarget {
    // Replaces the base's play caption for the targets derived from this one.
    QString GetPlay() const override { return LanguageManager::GetString("TITLE_BUY", LanguageCategory::Commons); }
};

// Leads to the room tab, and does nothing while there is no home screen. Through the aliases below
// it also serves missions about winning, potting, combos and earning coins, which are all made
// progress on by playing.
struct MissionPlayGame : MissionTarget {
    void DoMisison(const MissionData&) const override {
        if (TabHome* home = TabHome::Instance()) home->OpenTabRoom();
    }
};

// Serves both playing and winning a tournament.
struct MissionTournament : MissionTarget {
    void DoMisison(const MissionData&) const override {
        if (TabHome* home = TabHome::Instance()) home->OpenTabTournament();
    }
};

struct MissionEarnLuckyWheel : MissionTarget {
    void DoMisison(const MissionData&) const override {
        // The tab is changed behind the wheel. Without a home screen the wheel still opens.
        if (TabHome* home = TabHome::Instance()) home->OpenTabMiniGame();
        GameManager::Instance().OnShowDialog<WheelDialog>();
    }
};

struct MissionPlayLuckyShot : MissionTarget {
    void DoMisison(const MissionData&) const override { JoinGameHelper::Instance().JoinLuckyShot(); }
};

// Shared by the three fancy types, whose difference lies only in what is counted.
struct MissionPlayFancy : MissionTarget {
    void DoMisison(const MissionData&) const override { JoinGameHelper::Instance().QuickFire(); }
};

// Also the target for spending coins.
struct MissionBuyCue : MissionInShop {
    void DoMisison(const MissionData&) const override { GameManager::Instance().OnShowDialog<ShopCueDialog>(); }
};

// Opens the same cue shop as its base and adds the click sound.
struct MissionUseCard : MissionBuyCue {
    void DoMisison(const MissionData& data) const override {
        MissionBuyCue::DoMisison(data);
        SoundManager::Instance().PlayButtonClick();
    }
};

// Opens the shop on its card tab, under the shop's buy caption.
struct MissionTakeFreeCard : MissionInShop {
    void DoMisison(const MissionData&) const override {
        ShopV2Dialog::Open(ShopV2TabId::CARD);
        SoundManager::Instance().PlayButtonClick();
    }
};

struct MissionOpenBox : MissionTarget {
    void DoMisison(const MissionData&) const override {
        // That uncovers the boxes on the home screen.
        GameManager::Instance().CloseDialog<MissionDialogs>();
    }
};

struct MissionPurchase : MissionTarget {
    void DoMisison(const MissionData&) const override {
        // The missions close first, and then the shop opens on its coin tab.
        GameManager::Instance().CloseDialog<MissionDialogs>();
        ShopV2Dialog::Open(ShopV2TabId::COIN);
    }
};

// Opens the video bonus dialog and plays no video itself, unlike MissionWatchVideo.
struct MissionWatchShop : MissionTarget {
    void DoMisison(const MissionData&) const override {
        GameManager::Instance().OnShowDialog<VideoBonusDialogV2>();
        SoundManager::Instance().PlayButtonClick();
    }
};

// Only opens the daily reward; the player still has to claim it there.
struct MissionClaimDaily : MissionTarget {
    void DoMisison(const MissionData&) const override {
        GameManager::Instance().OnShowDialog<DailyRewardDialog>();
        SoundManager::Instance().PlayButtonClick();
    }
};

struct MissionChangeAvatar : MissionTarget {
    void DoMisison(const MissionData&) const override { SocialShop::OpenAvatars(); }
};

struct MissionChangeUserName : MissionTarget {
    void DoMisison(const MissionData&) const override { UserInfoDialog::Open(); }
};

// For modes that cannot be entered from here: the button answers with a message and leaves the
// mission's progress alone.
struct MissionComingSoon : MissionTarget {
    void DoMisison(const MissionData&) const override {
        SoundManager::Instance().PlayButtonClick();
        TextArea::Instance().ShowMessage(FeatureText("MISSION_COMING_SOON"));
    }
};

// Plays a rewarded video straight from the button, then pays the bonus and counts the step.
struct MissionWatchVideo : MissionTarget {
    /// The world owns the answer, because the dialog closes while the video plays.
    void DoMisison(const MissionData& data) const override {
        // Keeps the id and not the reference, since the record may be dropped before the video
        // ends. A video that was not watched to its reward pays and counts nothing.
        const auto onEnded = [id = data.id](bool watched) {
            if (watched) Reward(id);
        };
        AdsManager::Instance().ShowVideoReward(AdsVideoLocal::MISSION_WATCH_VIDEO, {&World::Current(), onEnded});
    }

    QString GetPlay() const override { return LanguageManager::GetString("TITLE_WATCH", LanguageCategory::Commons); }

    // Static, because the target need not live as long as the video.
    static void Reward(int missionId) {
        UserBonusVideoData& bonus = UserBonusVideoData::Instance();
        // Read before RewardBonus updates the bonus record, so that the sum paid and the sum in
        // the message agree.
        const qint64 coins = bonus.GetBonusMoney();
        UserProfile::Instance().AddBooster(LogSource::VideoBonus, BoosterType::COIN, coins);
        bonus.RewardBonus();
        // Finds the mission by id and does nothing if it has been exchanged or a new day has
        // begun. The coins are paid either way.
        MissionDatas::Instance().DoStep(missionId, 1);
        MessageBox::Instance().ShowMessageBox(FeatureText("MISSION_VIDEO_TITLE"),
                                              FeatureText("MISSION_VIDEO_REWARD", coins));
    }
};

using MissionWinGame = MissionPlayGame;
using MissionBigWin = MissionPlayGame;
using MissionEarnCoin = MissionPlayGame;
using MissionPottedBall = MissionPlayGame;
using MissionComboBall = MissionPlayGame;
using MissionTryCue = MissionPlayGame;
using MissionWinGameWithOutOpponent = MissionPlayGame;
using MissionWinGameInARow = MissionPlayGame;
using MissionCollectCard = MissionOpenBox;
using MissionCollectBonus = MissionTarget;
using MissionPlay9Ball = MissionComingSoon;
using MissionPlayChallenge = MissionComingSoon;
using MissionPlayChampion = MissionComingSoon;

// Gives the targets' constructors one common signature, so that they fit in one table column.
template <class Target>
std::unique_ptr<MissionTarget> Make() {
    return std::make_unique<Target>();
}

// One row of the table below.
struct MissionKind {
    // The key that FindKind searches for.
    MissionType type;
    /// The end of its title's key.
    const char* name;
    // A function and not a finished target, so that the table can be constexpr and each call
    // builds a new object that the caller owns.
    std::unique_ptr<MissionTarget> (*make)();
};

// A new mission type needs a row here, or it has neither a title nor a target. Each type stands
// once; the search would stop at the first of two. The type and the text beside it must agree,
// because the text picks the title: `POTTED_BALL` leads to the key "MISSION_ITEM_POTTED_BALL". The
// target is chosen freely, so `LOGIN` opens the rooms and `USE_COIN` the cue shop.
constexpr MissionKind kMissionKinds[] = {
    {MissionType::WATCH_VIDEO, "WATCH_VIDEO", Make<MissionWatchVideo>},
    {MissionType::COLLECT_BONUS, "COLLECT_BONUS", Make<MissionCollectBonus>},
    {MissionType::BUY_IAP, "BUY_IAP", Make<MissionPurchase>},
    {MissionType::PLAY_GAME, "PLAY_GAME", Make<MissionPlayGame>},
    {MissionType::WIN_GAME, "WIN_GAME", Make<MissionWinGame>},
    {MissionType::WIN_COIN, "WIN_COIN", Make<MissionBigWin>},
    {MissionType::EARN_COIN, "EARN_COIN", Make<MissionEarnCoin>},
    {MissionType::WIN_TOURNAMENT, "WIN_TOURNAMENT", Make<MissionTournament>},
    {MissionType::POTTED_BALL, "POTTED_BALL", Make<MissionPottedBall>},
    {MissionType::COMBO_BALL, "COMBO_BALL", Make<MissionComboBall>},
    {MissionType::BUY_CUE, "BUY_CUE", Make<MissionBuyCue>},
    {MissionType::TRY_CUE, "TRY_CUE", Make<MissionTryCue>},
    {MissionType::WIN_WITHOUT_OPPONENT_SHOT, "WIN_WITHOUT_OPPONENT_SHOT", Make<MissionWinGameWithOutOpponent>},
    {MissionType::WIN_GAME_IN_A_ROW, "WIN_GAME_IN_A_ROW", Make<MissionWinGameInARow>},
    {MissionType::WIN_WITHOUT_OPPONENT_POT_BALL, "WIN_WITHOUT_OPPONENT_POT_BALL", Make<MissionWinGameInARow>},
    {MissionType::LOGIN, "LOGIN", Make<MissionPlayGame>},
    {MissionType::USE_COIN, "USE_COIN", Make<MissionBuyCue>},
    {MissionType::CHAT_WITH_AI, "CHAT_WITH_AI", Make<MissionPlayGame>},
    {MissionType::CHANGE_AVATAR, "CHANGE_AVATAR", Make<MissionChangeAvatar>},
    {MissionType::CHANGE_NICKNAME, "CHANGE_NICKNAME", Make<MissionChangeUserName>},
    {MissionType::CHANGE_CUE_INGAME, "CHANGE_CUE_INGAME", Make<MissionPlayGame>},
    {MissionType::EARN_COIN_777, "EARN_COIN_777", Make<MissionCollectBonus>},
    {MissionType::EARN_COIN_LUCKY_WHEEL, "EARN_COIN_LUCKY_WHEEL", Make<MissionEarnLuckyWheel>},
    {MissionType::PLAY_777, "PLAY_777", Make<MissionCollectBonus>},
    {MissionType::PLAY_LUCKY_WHEEL, "PLAY_LUCKY_WHEEL", Make<MissionEarnLuckyWheel>},
    {MissionType::PLAY_LUCKY_SHOT, "PLAY_LUCKY_SHOT", Make<MissionPlayLuckyShot>},
    {MissionType::PLAY_FANCY, "PLAY_FANCY", Make<MissionPlayFancy>},
    {MissionType::POTTED_BALL_IN_FANCY, "POTTED_BALL_IN_FANCY", Make<MissionPlayFancy>},
    {MissionType::SCORE_POINT_FANCY, "SCORE_POINT_FANCY", Make<MissionPlayFancy>},
    {MissionType::OPEN_NOR_BOX, "OPEN_NOR_BOX", Make<MissionOpenBox>},
    {MissionType::OPEN_RARE_BOX, "OPEN_RARE_BOX", Make<MissionOpenBox>},
    {MissionType::OPEN_LEGEND_BOX, "OPEN_LEGEND_BOX", Make<MissionOpenBox>},
    {MissionType::COLLECT_CUE_CARD, "COLLECT_CUE_CARD", Make<MissionCollectCard>},
    {MissionType::PLAY_TOURNAMENT, "PLAY_TOURNAMENT", Make<MissionTournament>},
    {MissionType::WATCH_SHOP, "WATCH_SHOP", Make<MissionWatchShop>},
    {MissionType::TAKE_CARD_IN_SHOP, "TAKE_CARD_IN_SHOP", Make<MissionTakeFreeCard>},
    {MissionType::USE_CARD, "USE_CARD", Make<MissionUseCard>},
    {MissionType::PLAY_9BALL, "PLAY_9BALL", Make<MissionPlay9Ball>},
    {MissionType::CLAIM_DAILY_REWARD, "CLAIM_DAILY_REWARD", Make<MissionClaimDaily>},
    {MissionType::PLAY_CHANGELLENG, "PLAY_CHANGELLENG", Make<MissionPlayChallenge>},
    {MissionType::PLAY_CHAMPIONSHIP, "PLAY_CHAMPIONSHIP", Make<MissionPlayChampion>},
    {MissionType::COMBO_5_BALL, "COMBO_5_BALL", Make<MissionComboBall>},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for a
// type without a row, such as `NONE`.
const MissionKind* FindKind(MissionType type) {
    const auto found = std::ranges::find(kMissionKinds, type, &MissionKind::type);
    return found == std::end(kMissionKinds) ? nullptr : found;
}

}  // namespace

// Null for a type without a row, so the result must be checked before use.
std::unique_ptr<MissionTarget> MissionTarget::Create(MissionType type) {
    const MissionKind* kind = FindKind(type);
    return kind ? kind->make() : nullptr;
}

// Puts the formatted target count into the translated title. A potting mission with a `totalStep`
// of 4000 takes the text of "MISSION_ITEM_POTTED_BALL" and fills in 4000 as FormatMoneyDot writes
// it. An unlisted type gives an empty title.
QString MissionTarget::GetName(const MissionData& data) const {
    const MissionKind* kind = FindKind(data.type);
    if (!kind) return {};
    return Format(FeatureText(QString("MISSION_ITEM_") + kind->name), GameUtils::FormatMoneyDot(data.totalStep));
}

// The caption for targets that do not override it; shop targets say buy and the video target says
// watch.
QString MissionTarget::GetPlay() const {
    return LanguageManager::GetString("TITLE_PLAY", LanguageCategory::Commons);
}
