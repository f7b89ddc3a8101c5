/*
 * Draws a day's missions from a table of level bands and scales them to the player.
 * GetDailyMission picks the band, draws the day gift, ranks and sorts the band's packs, then takes
 * one random mission from each of the leading ones. Targets follow the player's level or daily
 * income, and rewards follow the share of that income earned without playing. The draw works on
 * the shared table itself, so pack order and scaled values stay changed afterwards, while the
 * caller receives copies.
 */
#include "progression/missions/mission_configs.h"

#include <span>

#include "cues/boxes/gift_box_configs.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_define.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr int kFewestMissionsInDay = 5;
/// Larger targets are rounded up to thousands.
constexpr qint64 kLargestExactTarget = 100;
/// A step and the day gift are worth this many days of passive income.
constexpr int kStepRewardDays = 5;
constexpr int kDayGiftDays = 15;
/// Rounding up may take a step's reward to this many times its worth, and the day gift to this many daily incomes.
constexpr int kStepRewardCap = 10;
constexpr int kDayGiftCap = 16;
/// Ranks that follow the player's holdings stay below those of the packs that every day must have.
constexpr float kHighestEarnedRank = 99;
constexpr float kRankPerBox = 0.01f;
constexpr qint64 kUsualBoxCount = 10;

qint64 DailyIncome() {
    return UserProfile::Instance().Current_Day_Gain_Active();
}

/// The share of the daily income that comes without playing.
float PassiveIncomeShare() {
    const int level = UserLevelData::Instance().currentLevel;
    if (level < GameDefine::DAY7_CONVERT_LEVEL) return 0.2f;
    return level < GameDefine::DAY14_CONVERT_LEVEL ? 0.15f : 0.1f;
}

// The lower bound is tested first, and the result is cut to a whole number.
qint64 ClampAmount(qint64 amount, float min, float max) {
    return qint64(float(amount) < min ? min : std::min(float(amount), max));
}

// Whole items only: an income of 10000 at a price of 3000 gives 3. A price above the income, or
// one that is not positive, gives 0.
qint64 AffordableEachDay(qint64 price) {
    return price > 0 ? DailyIncome() / price : 0;
}

/// What the targets of a kind are multiples of; nothing for the kinds whose targets are fixed.
std::optional<qint64> TargetUnit(MissionType type) {
    const GiftBoxConfigs& boxes = GiftBoxConfigs::Instance();
    switch (type) {
        using enum MissionType;
        case PLAY_GAME:
        case WIN_GAME:
        case WIN_TOURNAMENT:
        case POTTED_BALL:
        case COMBO_BALL:
        case PLAY_LUCKY_SHOT:
        case SCORE_POINT_FANCY:
        case PLAY_TOURNAMENT:
        case TAKE_CARD_IN_SHOP: return UserLevelData::Instance().currentLevel;
        case EARN_COIN:
        case USE_COIN: return DailyIncome();
        case OPEN_NOR_BOX: return AffordableEachDay(boxes.GetBoxPriceByType(BoosterType::BOX_NOMAL));
        case OPEN_RARE_BOX: return AffordableEachDay(boxes.GetBoxPriceByType(BoosterType::BOX_RARE));
        case OPEN_LEGEND_BOX: return AffordableEachDay(boxes.GetBoxPriceByType(BoosterType::BOX_LEGENDARY));
        case COLLECT_CUE_CARD: return AffordableEachDay(boxes.GetBaseCardValue());
        // An empty result differs from 0: it makes RedefindingStep() leave the table's targets as
        // they are, whereas 0 sends them through the clamps.
        case LOGIN:
        case PLAY_LUCKY_WHEEL: return std::nullopt;
        default: return 0;
    }
}

}  // namespace

// A factor of 3 with a unit of 50 gives 150, which is rounded up to 1000 before clamping. The
// clamps come last, so rounding cannot push a target beyond MAXSTEP_CLAMP. A factor that is not
// positive is logged, and the clamps are applied to 0.
void MissionStep::RedefiningStep(qint64 unit) {
    qint64 target = 0;
    if (USER_LEVEL_PROGRESS > 0)
        target = qint64(USER_LEVEL_PROGRESS) * unit;
    else
        Log::Error("FOMULAR ERROR");
    if (target > kLargestExactTarget) target = GameUtils::RoundUpValue(target, 3);
    step = ClampAmount(target, MIN_STEP_CLAMP, MAXSTEP_CLAMP);
}

void MissionStep::RedefiningReward(qint64 worth) {
    // A worth of 300 becomes 1000, within its cap of 3000; a worth of 50 would also become 1000
    // but is cut to its cap of 500.
    booster.value = ClampAmount(GameUtils::RoundUpValue(worth, 3), 0, float(kStepRewardCap * worth));
}

qint64 MissionConfig::GetStep(int index) const {
    return HasStep(index) ? steps[index].step : -1;
}

BoosterCommodity MissionConfig::GetReward(int index) const {
    return HasStep(index) ? steps[index].booster : BoosterCommodity{};
}

void MissionConfig::RedefindingStep() {
    const std::optional<qint64> unit = TargetUnit(type);
    if (!unit) return;
    for (MissionStep& step : steps) step.RedefiningStep(*unit);
}

void MissionConfig::RedefindingReward() {
    // Every step of the mission gets the same worth, whatever its target. With a share of 0.2 and
    // a daily income of 10000, passive income is 2000 and each step is worth 10000.
    const auto passiveIncome = qint64(PassiveIncomeShare() * float(DailyIncome()));
    for (MissionStep& step : steps) step.RedefiningReward(kStepRewardDays * passiveIncome);
}

void MissionDataPack::Rank() {
    using enum BoosterType;
    const UserDatas& user = UserDatas::Instance();
    if (packID == MissionPackRatio::OPENBOX_MISSION) {
        const qint64 boxes = user.Balance(BOX_NOMAL) + user.Balance(BOX_RARE) + user.Balance(BOX_LEGENDARY);
        // Ten boxes leave the rank at startRatio, and each further hundred adds 1: with 110 boxes
        // and a startRatio of 50 the rank is 51.
        curRatio = std::clamp(kRankPerBox * float(boxes - kUsualBoxCount) + startRatio, 0.0f, kHighestEarnedRank);
    } else if (packID == MissionPackRatio::FARMCOIN_MISSION) {
        // Here startRatio is a threshold in days of income: savings of 30 days against a
        // startRatio of 20 rank at 10, and anything below the threshold ranks at 0.
        const qint64 daysSaved = user.Balance(COIN) / DailyIncome();
        curRatio = std::clamp(float(daysSaved) - startRatio, 0.0f, kHighestEarnedRank);
    } else {
        // No cap applies here, so the table can place a pack above any that is ranked by holdings.
        curRatio = startRatio;
    }
}

bool MissionDataPack::HasMissionBeyond(const QSet<int>& takenIds) const {
    return std::ranges::any_of(curConfigMission, [&](const MissionConfig& row) { return !takenIds.contains(row.id); });
}

const MissionConfig* MissionDataPack::RandomMission(const QSet<int>& takenIds) {
    if (curConfigMission.empty()) Log::Error("DATA PACK NOT HAVE ANY CONFIG");
    // Pointers rather than copies, so the scaling below reaches the pack's own row and the
    // returned pointer refers to it.
    std::vector<MissionConfig*> candidates;
    for (MissionConfig& row : curConfigMission) {
        if (!takenIds.contains(row.id)) candidates.push_back(&row);
    }
    MissionConfig* drawn = GameUtils::GetRandom(candidates);
    if (!drawn) return nullptr;
    // Scaling starts from the row's factors and the player's present figures, not from the last
    // result, so repeated draws do not compound.
    drawn->RedefindingStep();
    drawn->RedefindingReward();
    return drawn;
}

BoosterCommodity MissionLevelConfig::GetDailyGift() const {
    // At a share of 0.2 and a daily income of 10000 this is 30000. Coins pay it rounded up, cash
    // pays its converted value but at least 1, and other kinds are given singly.
    const auto worth = qint64(PassiveIncomeShare() * float(kDayGiftDays * DailyIncome()));
    const BoosterType type = listGift.empty() ? BoosterType::COIN : GameUtils::GetRandom(listGift).type;
    switch (type) {
        case BoosterType::COIN:
            return {type, ClampAmount(GameUtils::RoundUpValue(worth, 2), 0, float(kDayGiftCap * DailyIncome()))};
        case BoosterType::CASH: return {type, std::max<qint64>(1, worth / GameDefine::COIN_TO_CASH_RATIO)};
        default: return {type, 1};
    }
}

MissionConfigs& MissionConfigs::Instance() {
    return LoaderUtility::GetConfig<MissionConfigs>("Games/Configs/MissionConfigs");
}

MissionLevelConfig* MissionConfigs::GetCurrentConfig(int level) {
    MissionLevelConfig* reached = nullptr;
    for (MissionLevelConfig& band : allConfig) {
        // The first band is taken whatever its minLevel, so a level below all bands still gets
        // one. Later matches replace earlier ones: with bands from 1, 10 and 20, level 15 ends on
        // 10. This relies on the rising order.
        if (!reached || band.minLevel <= level) reached = &band;
    }
    return reached;
}

// Only the band of the given level is searched, so an id drawn in one band may not be found once
// the player has reached the next.
const MissionConfig* MissionConfigs::GetMission(int id, int level) {
    const MissionLevelConfig* band = GetCurrentConfig(level);
    if (!band) return nullptr;
    for (const MissionDataPack& pack : band->configData) {
        if (const MissionConfig* row = GameUtils::FindBy(pack.curConfigMission, &MissionConfig::id, id)) return row;
    }
    return nullptr;
}

int MissionConfigs::MaxMissionInDay() {
    const MissionLevelConfig* band = GetCurrentConfig(UserLevelData::Instance().currentLevel);
    return std::max(kFewestMissionsInDay, band ? band->MAX_MISSION_IN_DAY : 0);
}

std::vector<MissionConfig> MissionConfigs::GetDailyMission() {
    MissionLevelConfig* band = GetCurrentConfig(UserLevelData::Instance().currentLevel);
    if (!band) return {};
    dayGift = band->GetDailyGift();

    std::vector<MissionDataPack>& packs = band->configData;
    // Ranks must be fresh before the sort, since they depend on current holdings.
    std::ranges::for_each(packs, &MissionDataPack::Rank);
    // The sort reorders the table's own packs. Equal ranks keep their present order, which may
    // stem from an earlier draw.
    std::ranges::stable_sort(packs, std::greater{}, &MissionDataPack::curRatio);

    std::vector<MissionConfig> drawn;
    QSet<int> drawnIds;
    // The limit is held to the number of packs because a span's first() must not ask for more than
    // it has. A pack that yields nothing still uses its place, so the day may have fewer missions
    // than the limit.
    for (MissionDataPack& pack : std::span(packs).first(std::min<size_t>(packs.size(), MaxMissionInDay()))) {
        if (const MissionConfig* row = pack.RandomMission(drawnIds)) {
            // The copy keeps this day's mission apart from later scaling of the row.
            drawn.push_back(*row);
            drawnIds.insert(row->id);
        }
    }
    return drawn;
}
