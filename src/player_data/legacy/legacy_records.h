#pragma once

#include "platform/engine/clock.h"
#include "platform/storage/record.h"
#include "shell/core/game_define.h"
#include "shell/core/mono_singleton.h"

enum class AIDifficulty;

/// The records of the earlier, offline edition, kept so that its save can be read. An operation that changes one saves
/// them all unless it says otherwise.
namespace Quindle {

struct CueConfig;

/// The local day of the year, from 1.
int Today();

struct UserWheelData {
    /// Seconds between two spins.
    static constexpr float TIME_REWARD = 3600;

    qint64 DateLastSpin = Clock::FileTime();
    float SecondRemain = 0;
    bool IsSpin = true;
    RECORD(DateLastSpin, SecondRemain, IsSpin)

    /// Frees the wheel once the wait is over. Does not save.
    float GetTimeRemain();
    bool IsCanSpin() const { return IsSpin; }
    /// Starts the wait, and returns its length.
    float WheelReward();
    void SkipWaitingTime() { WheelReward(); }
};

/// A reward that can be taken a few times, with a wait before each. None of its operations saves.
struct UserTimeRewardData {
    static constexpr int kFreeRewards = 3;

    /// When the wait began.
    qint64 TimeRemain = 0;
    bool IsReward = true;
    int Count = kFreeRewards;
    float TotalTime = 0;
    RECORD(TimeRemain, IsReward, Count, TotalTime)

    void TimeReward(float seconds);
    void Reward();
    void SkipRerard();
    void ResetFreeReward();
};

struct UserDailyRewardData {
    int DateLastLogin = Today();
    int DayStreak = 0;
    bool IsReward = true;
    RECORD(DateLastLogin, DayStreak, IsReward)

    void OpenGame();
    /// On a new day it moves the streak on and offers the reward. Does not save.
    bool IsDailyReward();
    void WatchVideo() { NoteLogin(true); }
    void ClaimReward() { NoteLogin(false); }

private:
    void NoteLogin(bool rewardWaits);
};

struct UserExtraData {
    UserWheelData WheelData;
    UserTimeRewardData TimeReward;
    UserDailyRewardData DailyRewardData;
    RECORD(WheelData, TimeReward, DailyRewardData)
};

struct UserData {
    QString id = "id_player";
    QString nickname = "Player";
    int avatar = 0;
    int live = GameDefine::LIVE_DEFAULT;
    qint64 coin = GameDefine::COIN_DEFAULT;
    int cueid = 0;
    bool isNewUser = true;
    bool isRate = false;
    bool isNoAds = false;
    bool isMusic = true;
    bool isSound = true;
    UserExtraData userextra;
    RECORD(id, nickname, avatar, live, coin, cueid, isNewUser, isRate, isNoAds, isMusic, isSound, userextra)

    static UserData& Instance();

    void OpneGame();
    bool IsHasCoin(qint64 amount) const { return coin >= amount; }
    bool UseCoin(qint64 amount);
    bool AddCoin(qint64 amount);
    int SetAvatar(int number);
    QString SetNickname(const QString& name);
    bool IsCurrentCue(int cue) const { return cueid == cue; }
    /// Returns the cue that was in use before.
    int SetCue(int cue);
    void Rate();
    void BuyNoAds(bool noAds);
    void PlayTutorial();
    void ChangeSound(bool on);
    void ChangeMusic(bool on);
};

struct MatchAI {
    int win = 0;
    int lose = 0;
    RECORD(win, lose)

    /// Does not save.
    void EndMatch(bool isPlayerWin);
    /// A percentage.
    float winRate() const;
    int TotalMatch() const { return win + lose; }
};

struct UserTournamentData {
    int totalMatch = 0;
    int winMatch = 0;
    RECORD(totalMatch, winMatch)

    void PlayTournament();
    void PlayWinTournament();
};

struct UserStatistics {
    MatchAI AI;
    UserTournamentData TournamentData;
    RECORD(AI, TournamentData)

    static UserStatistics& Instance();

    void EndMatchAI(bool isPlayerWin);
    float WinRate() const { return AI.winRate(); }
    AIDifficulty GetAIByWinRate() const;
    int TotalMatch() const { return AI.TotalMatch() + TournamentData.totalMatch; }
    /// A fraction, over matches and tournaments.
    float totalWinRate() const;
};

struct CueData {
    int id = 0;
    RECORD(id)
};

struct CueDatas {
    /// Videos watched; one count serves all cues.
    int watchcount = 0;
    /// In the order in which they were acquired.
    std::vector<CueData> cues;
    RECORD(watchcount, cues)

    static CueDatas& Instance();

    void BuyCue(int id);
    bool IsHasCue(int id) const;
    /// Returns the cue, now owned, once enough videos have been watched; null until then.
    const CueConfig* WatchVideo(const CueConfig& cue, int count);
    bool IsVideoRewardCue(const CueConfig& cue) const;
};

struct PoolGameData {
    Quindle::UserData UserData;
    Quindle::UserStatistics UserStatistics;
    Quindle::CueDatas CueDatas;
    RECORD(UserData, UserStatistics, CueDatas)

    /// Reads the stored legacy save over this record, and logs what is wrong with it.
    bool ReadStored();
};

/// Loads and saves the legacy records.
class PoolGameDatas : public MonoSingleton<PoolGameDatas> {
public:
    PoolGameData& Data() { return data_; }

    /// `callback` runs at the end of the frame, unless the stored save is unreadable.
    void LoadData(Callback<> callback);
    /// Writes nothing before a successful load, so that defaults never replace a player's save.
    void SaveData();

private:
    void NewUser();
    Routine OpenGame(Callback<> callback);

    PoolGameData data_;
    bool loaded_ = false;
};

}  // namespace Quindle
