/*
 * Holds the rules of the offline edition's records: wheel, timed and daily rewards, coins, cues
 * and match statistics. The records live in one `PoolGameData` owned by `PoolGameDatas`, and a
 * change to one field writes the whole set to the preferences as JSON. Loading comes first,
 * because saving does nothing until a load has succeeded. Once loaded, the wheel and the daily
 * reward are brought up to date at the end of the frame.
 */
#include "player_data/legacy/legacy_records.h"

#include "match/entry/game_room_configs.h"
#include "platform/engine/text.h"
#include "platform/storage/preferences.h"
#include "player_data/legacy/legacy_cue_configs.h"
#include "shell/utilities/game_utils.h"

namespace Quindle {
namespace {

/// Sets a field, saves, and returns the new value.
template <class T>
T Store(T& field, T value) {
    field = value;
    // Before a successful load this writes nothing, yet the field in memory has changed.
    PoolGameDatas::Instance().SaveData();
    return value;
}

}  // namespace

int Today() {
    return Clock::Now().date().dayOfYear();
}

// With 600 seconds elapsed it returns 3000 and the wheel stays locked; past 3600 it returns 0 and
// unlocks.
float UserWheelData::GetTimeRemain() {
    if (IsSpin) return 0;
    const double elapsed = GameUtils::TimeSecondRemain(DateLastSpin);
    IsSpin = elapsed > TIME_REWARD;
    return SecondRemain = IsSpin ? 0 : float(TIME_REWARD - elapsed);
}

float UserWheelData::WheelReward() {
    DateLastSpin = Clock::FileTime();
    IsSpin = false;
    // The date and the flag are set first, so that this one save covers the three fields.
    return Store(SecondRemain, TIME_REWARD);
}

void UserTimeRewardData::TimeReward(float seconds) {
    TimeRemain = Clock::FileTime();
    IsReward = false;
    TotalTime = seconds;
}

void UserTimeRewardData::Reward() {
    TimeRemain = 0;
    // From a `Count` of 3, the first two calls leave 2 and 1 with a reward still on offer; the
    // third leaves 0 and ends it.
    IsReward = --Count > 0;
    if (IsReward) TotalTime = 0;
}

void UserTimeRewardData::SkipRerard() {
    TimeRemain = 0;
    IsReward = true;
}

void UserTimeRewardData::ResetFreeReward() {
    SkipRerard();
    Count = kFreeRewards;
}

void UserDailyRewardData::OpenGame() {
    // Days count from 1, so 0 is no real day; the record then starts afresh with today's date and
    // a reward waiting.
    if (DateLastLogin == 0) *this = {};
    PoolGameDatas::Instance().SaveData();
}

bool UserDailyRewardData::IsDailyReward() {
    // Once a reward waits, later calls stop here, so the streak moves once however often this is
    // asked.
    if (IsReward || Today() == DateLastLogin) return IsReward;
    // If the last login was day 41, a streak of 3 becomes 4 on day 42 but 0 on day 44.
    // `DateLastLogin` itself moves only in `NoteLogin`.
    DayStreak = Today() - 1 == DateLastLogin ? DayStreak + 1 : 0;
    return IsReward = true;
}

void UserDailyRewardData::NoteLogin(bool rewardWaits) {
    DateLastLogin = Today();
    Store(IsReward, rewardWaits);
}

UserData& UserData::Instance() {
    return PoolGameDatas::Instance().Data().UserData;
}

void UserData::OpneGame() {
    // Must precede the daily reward: this call doesn't save, and the save in `OpenGame` stores its
    // result.
    userextra.WheelData.GetTimeRemain();
    userextra.DailyRewardData.OpenGame();
}

bool UserData::UseCoin(qint64 amount) {
    if (!IsHasCoin(amount)) return false;
    Store(coin, coin - amount);
    return true;
}

bool UserData::AddCoin(qint64 amount) {
    if (amount < 0) return false;
    Store(coin, coin + amount);
    return true;
}

int UserData::SetAvatar(int number) {
    return Store(avatar, number);
}

QString UserData::SetNickname(const QString& name) {
    return Store(nickname, name);
}

int UserData::SetCue(int cue) {
    const int previous = cueid;
    Store(cueid, cue);
    return previous;
}

void UserData::Rate() {
    Store(isRate, true);
}

void UserData::BuyNoAds(bool noAds) {
    // Once set, the flag stays set: passing false can't take the purchase away.
    Store(isNoAds, isNoAds || noAds);
}

void UserData::PlayTutorial() {
    Store(isNewUser, false);
}

void UserData::ChangeSound(bool on) {
    Store(isSound, on);
}

void UserData::ChangeMusic(bool on) {
    Store(isMusic, on);
}

void MatchAI::EndMatch(bool isPlayerWin) {
    ++(isPlayerWin ? win : lose);
    Log::Info(Format("WIN = {0}, LOSE = {1}", win, lose));
}

float MatchAI::winRate() const {
    // The extra 1 avoids a division by zero before the first match. It also keeps the rate under
    // 100: 3 wins and 1 loss give 3 / 5, or 60.
    const float rate = float(win) / float(TotalMatch() + 1) * 100;
    Log::Info(Format("WIN = {0}, LOSE = {1}, WIN RATE = {2}", win, lose, rate));
    return rate;
}

void UserTournamentData::PlayTournament() {
    Store(totalMatch, totalMatch + 1);
}

void UserTournamentData::PlayWinTournament() {
    Store(winMatch, winMatch + 1);
}

UserStatistics& UserStatistics::Instance() {
    return PoolGameDatas::Instance().Data().UserStatistics;
}

void UserStatistics::EndMatchAI(bool isPlayerWin) {
    AI.EndMatch(isPlayerWin);
    PoolGameDatas::Instance().SaveData();
}

// Both limits belong to the easier side. A new player has a rate of 0 and gets `VeryLow`; one win
// and no loss give exactly 50, still `VeryLow`; 3 wins and 1 loss give 60, so `Low`.
AIDifficulty UserStatistics::GetAIByWinRate() const {
    constexpr float kBeginnerRate = 50;
    constexpr float kRegularRate = 80;
    const float rate = WinRate();
    if (rate <= kBeginnerRate) return AIDifficulty::VeryLow;
    return rate <= kRegularRate ? AIDifficulty::Low : AIDifficulty::Medium;
}

float UserStatistics::totalWinRate() const {
    return float(AI.win + TournamentData.winMatch) / float(TotalMatch() + 1);
}

CueDatas& CueDatas::Instance() {
    return PoolGameDatas::Instance().Data().CueDatas;
}

void CueDatas::BuyCue(int id) {
    if (!IsHasCue(id)) cues.push_back({id});
    PoolGameDatas::Instance().SaveData();
}

bool CueDatas::IsHasCue(int id) const {
    return GameUtils::FindBy(cues, &CueData::id, id) != nullptr;
}

const CueConfig* CueDatas::WatchVideo(const CueConfig& cue, int count) {
    // The count is kept even when it doesn't suffice, and isn't spent when a cue is granted, so it
    // goes on counting towards dearer ones.
    Store(watchcount, watchcount + count);
    if (!IsVideoRewardCue(cue)) return nullptr;
    BuyCue(cue.id);
    return &cue;
}

bool CueDatas::IsVideoRewardCue(const CueConfig& cue) const {
    return watchcount >= cue.GetCountVideo();
}

bool PoolGameData::ReadStored() {
    const ReadResult read = FromJson(Preferences::Instance().GetString(GameDefine::KEY_USER_DATA).toUtf8(), *this);
    if (!read) Log::Error("The legacy save is unreadable: " + read.error);
    return bool(read);
}

void PoolGameDatas::LoadData(Callback<> callback) {
    const bool stored = Preferences::Instance().HasKey(GameDefine::KEY_USER_DATA);
    data_ = {};
    // Having no save counts as loaded. This must be set before `NewUser`, whose saves would
    // otherwise be dropped. After an unreadable save it stays false, which keeps the stored text
    // from being overwritten.
    loaded_ = !stored || data_.ReadStored();
    if (!stored) NewUser();
    if (loaded_) StartRoutine(OpenGame(std::move(callback)));
}

void PoolGameDatas::SaveData() {
    if (!loaded_) return;
    Preferences::Instance().SetString(GameDefine::KEY_USER_DATA, QString::fromUtf8(ToJson(data_)));
    Preferences::Instance().Flush();
}

void PoolGameDatas::NewUser() {
    data_.CueDatas.BuyCue(GameDefine::ID_CUE_DEFAULT_OLD);
    data_.UserData.SetCue(GameDefine::ID_CUE_DEFAULT_OLD);
}

// `callback` is taken by value, so the coroutine keeps its own copy across the wait.
Routine PoolGameDatas::OpenGame(Callback<> callback) {
    co_await EndOfFrame();
    data_.UserData.OpneGame();
    callback();
}

}  // namespace Quindle
