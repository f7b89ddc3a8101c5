/*
 * Simulates a player's economy day by day, with holdings and a level of its own, and writes a log
 * of every action. ResetData sets the starting state and AutoSimulate plays the sessions through
 * SimulateDay. Each action goes through SimulateCase, which draws a random result, adds
 * experience, settles costs and gifts, and records the line. Holdings in info link the actions:
 * coins won or lost in one decide which room the next can enter. The rooms, missions and level
 * gifts come from the game's own configs.
 */
#include "shop/simulator/simulator_case_configs.h"

#include <array>
#include <span>

#include "match/entry/game_room_configs.h"
#include "platform/engine/text.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/missions/mission_configs.h"
#include "shell/core/game_define.h"
#include "shell/core/loader_utility.h"

namespace {

struct Stake {
    qint64 fee;
    caseName play;
};

// Ordered by fee, because FindSuitableGameRoom takes the first entry as the least a player needs
// to go on playing.
constexpr auto kRoomStakes = std::to_array<Stake>({{1'000, caseName::PlayRoom_1k},
                                                   {5'000, caseName::PlayRoom_5k},
                                                   {10'000, caseName::PlayRoom_10k},
                                                   {50'000, caseName::PlayRoom_50k},
                                                   {100'000, caseName::PlayRoom_100k},
                                                   {500'000, caseName::PlayRoom_500k},
                                                   {1'000'000, caseName::PlayRoom_1M}});
// Ordered by fee as well: FindSuitableTourRoom uses the first entry as its minimum and the last as
// its cap.
constexpr auto kTournamentStakes = std::to_array<Stake>({{5'000, caseName::PlayTour_5k},
                                                         {20'000, caseName::PlayTour_20k},
                                                         {100'000, caseName::PlayTour_100k},
                                                         {500'000, caseName::PlayTour_500k},
                                                         {1'000'000, caseName::PlayTour_1M}});

/// What the tutorial leaves a player with.
constexpr int kStartLevel = 2;
constexpr qint64 kStartBoxes = 2;

caseName CaseOfRoom(std::span<const Stake> stakes, const GameRoomConfig* room) {
    // The fee must match exactly. A room with a fee of 20'000 has no entry in kRoomStakes and so
    // counts as a sit-out, as does a missing room.
    const Stake* stake = room ? GameUtils::FindBy(stakes, &Stake::fee, room->fee) : nullptr;
    return stake ? stake->play : caseName::NotEnoughMoneyToPlayRoom;
}

/// Every case of a kind, a sit-out included, is played at the room its first cost pays for.
bool IsCaseOfKind(caseName caseS, int kind) {
    // Integer division drops the last two digits: 603 gives 6 and 705 gives 7, while 1000 gives 10
    // and not 1.
    return int(caseS) / 100 == kind;
}

qint64 ExpOfCase(const SimulatorCaseConfig& config, const SimulatorCaseResult& result) {
    const bool won = result.resultCaseName == "Win";
    const qint64 fee = config.costs.empty() ? 0 : config.costs.front().value;
    // A room pays full experience for a win and half for anything else, rounded down: an expGift
    // of 25 gives 12. A tournament below pays only for a win, and other families give none.
    if (IsCaseOfKind(config.caseName, 6)) {
        const GameRoomConfig* room = GameRoomConfigs::Instance().GetRoomConfigByMoney(fee);
        return !room ? 0 : won ? room->expGift : room->expGift / 2;
    }
    if (won && IsCaseOfKind(config.caseName, 7)) {
        const GameRoomConfig* room = TournamentRoomConfigs::Instance().GetRoomConfigByMoney(fee);
        return room ? room->expGift : 0;
    }
    return 0;
}

bool HappensToday(int percentBound) {
    // The comparison is strict and the draw starts at 1, so a bound of 1 or less never comes true.
    return Random::Main().Range(1, 101) < percentBound;
}

QString JoinAmounts(const std::vector<BoosterCommodity>& amounts, const QString& separator) {
    QStringList texts;
    for (const BoosterCommodity& amount : amounts) texts << Format("{0} {1}", NameOf(amount.type), amount.value);
    return texts.join(separator);
}

QString GetCostString(const std::vector<BoosterCommodity>& costs) {
    return JoinAmounts(costs, "; ");
}

QString GetPrizeString(const std::vector<BoosterCommodity>& gifts) {
    // The separator repeats the verb because the log lines already say "and get" before the first
    // gift: two gifts read as "A 5; get B 1;". No gifts give an empty text without the closing
    // semicolon.
    return gifts.empty() ? QString() : JoinAmounts(gifts, "; get ") + ';';
}

qint64 FirstMissionReward(const MissionLevelConfig& band) {
    // Either list may be empty in the config, and front() on an empty one is undefined, so both
    // are checked first.
    if (band.configData.empty() || band.configData.front().curConfigMission.empty()) return 0;
    return band.configData.front().curConfigMission.front().GetReward(0).value;
}

}  // namespace

SimulatorCaseConfigs& SimulatorCaseConfigs::Instance() {
    return LoaderUtility::GetConfig<SimulatorCaseConfigs>("Games/Configs/SimulatorConfigs");
}

void SimulatorCaseConfigs::ResetData() {
    using enum BoosterType;
    sesson = 1;
    levelInfo = UserLevelData(kStartLevel);
    // Entries also fix the order in which GetLog prints the holdings.
    info = {{COIN, GameDefine::COIN_DEFAULT},
            {BOX_NOMAL, kStartBoxes},
            {BOX_RARE, 0},
            {BOX_LEGENDARY, 0},
            {CUE_CARD, 0},
            {CUE, 0}};
    listViewObj.clear();
    log.clear();
    listDailyReward_.clear();
    for (const auto& day : UserDailyRewardData::Instance().dailyRewardDatas) listDailyReward_.push_back(day->reward);
}

void SimulatorCaseConfigs::AutoSimulate() {
    // Carries on from the current sesson. Once that has passed DES_SIMULATE_SESSION, another run
    // does nothing until ResetData puts it back to 1.
    for (; sesson <= DES_SIMULATE_SESSION; NextSession()) SimulateDay();
}

void SimulatorCaseConfigs::SimulateDay() {
    SimulateCase(caseName::GetDailyReward);
    if (HappensToday(PERCENT_SPINWHEEL)) {
        SimulateCase(caseName::SpinWheel_Free);
        SimulateCase(caseName::SpinWheel_Ads);
    }
    if (HappensToday(PERCENT_LUCKYSHOT)) SimulateCase(caseName::PlayLuckyShot);
    FindSuitableGameRoom();
    if (HappensToday(PERCENT_PLAYTOUR)) FindSuitableTourRoom();
    // Boxes come after the wheel and the games, so that those won today can be opened today. The
    // same holds for a rarer box that comes out of a lower one, since each kind is counted only
    // when its turn comes.
    OpenAll(BoosterType::BOX_NOMAL, caseName::Mở_Box_Normal);
    OpenAll(BoosterType::BOX_RARE, caseName::Mở_Box_Rare);
    OpenAll(BoosterType::BOX_LEGENDARY, caseName::Mở_Box_Legend);
    SimulateCase(caseName::DoAllMission);
}

void SimulatorCaseConfigs::FindSuitableGameRoom() {
    // Coins are read again on each turn, so losses can move the player to a cheaper room or end
    // the day's games early. A sit-out uses up a try too, which keeps the loop finite.
    for (int tries = 0; tries < DES_SIMULATE_NUMGAME && Holding(BoosterType::COIN) >= kRoomStakes.front().fee;
         ++tries) {
        qint64 budget = Holding(BoosterType::COIN);
        // The enum value of typeUser is itself a limit in coins: with a value of 10'000, a player
        // holding 80'000 chooses as if holding 10'000. User_Play_Highest_Room has no such limit.
        if (typeUser != typeOfUser::User_Play_Highest_Room) budget = std::min(budget, qint64(typeUser));
        SimulateCase(CaseOfRoom(kRoomStakes, GameRoomConfigs::Instance().GetRoomConfigByMoney(budget)));
    }
}

void SimulatorCaseConfigs::FindSuitableTourRoom() {
    for (int tries = 0; tries < DES_SIMULATE_NUMTOUR && Holding(BoosterType::COIN) >= kTournamentStakes.front().fee;
         ++tries) {
        // Capped at the dearest stake in the table, so wealth beyond it does not ask for a room
        // that has no case: 3'000'000 coins count as 1'000'000.
        const qint64 budget = std::min(Holding(BoosterType::COIN), kTournamentStakes.back().fee);
        SimulateCase(CaseOfRoom(kTournamentStakes, TournamentRoomConfigs::Instance().GetRoomConfigByMoney(budget)));
    }
}

void SimulatorCaseConfigs::OpenAll(BoosterType box, caseName opening) {
    // The count is taken once, before the first opening. Boxes of the same kind that come out of
    // these wait for a later day, and the loop ends whatever the openings give.
    for (qint64 left = Holding(box); left > 0; --left) SimulateCase(opening);
}

void SimulatorCaseConfigs::SimulateCase(caseName caseS) {
    const SimulatorCaseConfig* config = GetCaseInfo(caseS);
    if (!config) return Log::Error(Format("The simulator has no case {0}", caseS));
    // One draw serves the whole action: the same result decides the experience, the gifts, the log
    // line and the recorded entry.
    const SimulatorCaseResult result = config->RandomResult();

    // Comes first, so gifts for a new level are logged and received before the action itself is
    // settled.
    GainExp(ExpOfCase(*config, result));
    // DoAllMissions and TakeDailyReward pay out their rewards while they build their line, so each
    // must be called exactly once. Costs and gifts from the case's own config are settled after
    // that for these two as well.
    const QString line =
        caseS == caseName::DoAllMission ? DoAllMissions()
        : caseS == caseName::GetDailyReward
            ? TakeDailyReward(result)
            : Format("Session {0} user {1} with cost {2} and get {3} with result {4}", sesson, config->actionName,
                     GetCostString(config->costs), GetPrizeString(result.gifts), result.resultCaseName);
    // A cost is received as a negative amount: a fee of 5'000 changes the holding by -5'000.
    for (const BoosterCommodity& cost : config->costs) Receive({cost.type, -cost.value});
    for (const BoosterCommodity& gift : result.gifts) Receive(gift);

    listViewObj.push_back({result, caseS, sesson, line});
    // Added after the settling, so the balances under the line are those the action left behind.
    log += Format(" \n {0} \n {1}", line, GetLog());
}

// It climbs as an opponent does: the player's own climb would pay VIP points and rescale the real wheel.
void SimulatorCaseConfigs::GainExp(qint64 exp) {
    const int levelBefore = levelInfo.currentLevel;
    levelInfo.AddBotExp(exp);
    std::vector<BoosterCommodity> gifts;
    // One gain can pass several levels, and each one counts: from level 4 to level 6 the gifts of
    // 5 and 6 are gathered. Staying on the same level skips the loop.
    for (int level = levelBefore + 1; level <= levelInfo.currentLevel; ++level) {
        const UserLevelConfig reached = CommonLevel::Instance().getLevelConfigByLevel(level);
        for (const BoosterCommodity& gift : reached.listGift) CommonLevel::AddGiftToList(gifts, gift);
    }
    if (gifts.empty()) return;
    // Written before the gifts are received, so the balances printed here do not include them yet.
    log += Format(" \n Session {0} user Level up with cost  and get {1} with result {2}\n {3}", sesson,
                  GetPrizeString(gifts), levelInfo.currentLevel, GetLog());
    for (const BoosterCommodity& gift : gifts) Receive(gift);
}

QString SimulatorCaseConfigs::DoAllMissions() {
    std::vector<BoosterCommodity> earned;
    if (const MissionLevelConfig* band = MissionConfigs::Instance().GetCurrentConfig(levelInfo.currentLevel)) {
        // Every mission of the day is valued like the first one in the band, and as coins: 5
        // missions at 200 give 1'000.
        earned.push_back({BoosterType::COIN, band->MAX_MISSION_IN_DAY * FirstMissionReward(*band)});
        CommonLevel::AddGiftToList(earned, band->GetDailyGift());
    }
    for (const BoosterCommodity& gift : earned) Receive(gift);
    return Format("Session {0} user Do All Mission with cost  and get {1}", sesson, GetPrizeString(earned));
}

QString SimulatorCaseConfigs::TakeDailyReward(const SimulatorCaseResult& result) {
    // Without rewards the division below would be by zero; the action then gets an empty line.
    if (listDailyReward_.empty()) return {};
    // Sessions start at 1 and the list starts over at its end: with 7 rewards, session 7 takes
    // index 6 and session 8 takes index 0.
    BoosterCommodity reward = listDailyReward_[size_t(sesson - 1) % listDailyReward_.size()];
    // Works on a copy, so the doubled amount does not stay in the list for the next round.
    if (reward.type == BoosterType::COIN && result.resultCaseName == "X2") reward.value *= 2;
    Receive(reward);
    return Format("Session {0} user Get Daily Reward with cost  and get {1}", sesson, GetPrizeString({reward}));
}

const SimulatorCaseConfig* SimulatorCaseConfigs::GetCaseInfo(caseName caseS) const {
    return GameUtils::FindBy(configs, &SimulatorCaseConfig::caseName, caseS);
}

qint64 SimulatorCaseConfigs::Holding(BoosterType type) const {
    const BoosterCommodity* held = GameUtils::FindBy(info, &BoosterCommodity::type, type);
    // A type that info does not list counts as none held, so callers need no check of their own.
    return held ? held->value : 0;
}

QString SimulatorCaseConfigs::GetLog() const {
    return JoinAmounts(info, "; ");
}
