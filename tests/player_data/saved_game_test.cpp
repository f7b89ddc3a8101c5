/*
 * Checks how the saved game is written, read back, repaired and converted from its older format.
 * Tests put a text straight into the preferences, start the game on it, and compare the records in
 * memory, the saved text and sometimes the file on disk. These are three separate stages: a change
 * reaches the saved text first and the file later, at a flush. Most tests therefore depend on the
 * order of storing, flushing, ending the run and loading again. The rule behind the damage tests
 * is that a save either loads or keeps its text unchanged.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <nlohmann/json.hpp>

#include "cues/collection/cue_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "platform/standins/analytics.h"
#include "platform/storage/preferences.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/feature_records.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "services/analytics/c_firebase_manager.h"
#include "shell/core/game_define.h"
#include "shell/dialogs/message_box.h"
#include "support/game_test.h"

namespace {

// Keys in the order the object holds them. The expected lists are not alphabetical, so Json has to
// keep insertion order.
QString KeysOf(const Json& object) {
    QStringList keys;
    for (const auto& member : object.items()) keys << QString::fromStdString(member.key());
    return keys.join(' ');
}

/// A value found by a random walk from the root, so that the long lists do not draw all the damage.
Json& AnyValueOf(Json& json, Random& random) {
    // The upper bound of Range is exclusive, so the index stays inside the container. The value
    // passed in must not be empty, because there would be no child to pick.
    Json& child = *std::next(json.begin(), random.Range(0, int(json.size())));
    // A filled child is entered nine times out of ten and otherwise returned whole, so damage can
    // hit a complete record as well as a single number. The walk never returns the root itself.
    return child.is_structured() && !child.empty() && random.Value() < 0.9f ? AnyValueOf(child, random) : child;
}

// Takes the save by value, so each call starts from the sound one. One to three values are
// replaced, and later blows can land inside what earlier ones left.
QString Damage(Json save, Random& random) {
    static const Json kOddValues = Json::parse(R"([null, "", "x", true, [], {}, [null], [{}], 0, -1, 1.5, 1e300])");
    // Mostly the limits of 32-bit and 64-bit integers. They keep the right type and so get past
    // checks that a text or a null would fail.
    static const Json kOddNumbers = Json::parse("[0, -1, 7, 999, 2147483647, -2147483648, 9223372036854775807]");
    for (int blows = random.Range(1, 4); blows > 0; --blows) {
        Json& value =
            AnyValueOf(random.Value() < 0.6f && save["userDatas"].size() > 1 ? save["userDatas"] : save, random);
        const Json& choices = value.is_number() && random.Value() < 0.8f ? kOddNumbers : kOddValues;
        value =
            value.is_array() && random.Value() < 0.5f ? Json::array() : choices[random.Range(0, int(choices.size()))];
    }
    const QString text = QString::fromStdString(save.dump());
    // One text in twenty is cut short. At least one character remains, because an empty text would
    // count as a first run rather than as damage.
    return random.Value() < 0.05f ? text.left(random.Range(1, int(text.size()))) : text;
}

}  // namespace

class SavedGameTest : public GameTest {
protected:
    static Json Saved() { return Json::parse(SavedText().toStdString()); }
    // Writes the text past the game's own records, so it takes effect at the next load.
    static void Store(const char* key, const QString& text) { Preferences::Instance().SetString(key, text); }
    static qint64 Coins() { return UserDatas::Instance().Balance(BoosterType::COIN); }
    // A cue counts as owned from level 1. The id must be a known one, since the result of the
    // lookup is used directly.
    static bool Owns(const QString& cue) { return CueManager::Instance().GetDataById(cue)->level > 0; }

    // Searches the file rather than the preferences in memory, which is how a flush is told from a
    // mere save. Use plain nicknames: the save is a JSON text inside a JSON file, so quotes would
    // be escaped.
    static bool IsOnDisk(const QString& nickname) {
        QFile file(World::Current().DataPath("preferences.json"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(nickname.toUtf8());
    }
};

TEST_F(SavedGameTest, FirstRunSavesTheDefaultsWithTheKeysInOrder) {
    LoadGame();

    const Json save = Saved();
    const Json& user = save["userDatas"];
    EXPECT_EQ(KeysOf(save),
              "userDatas missionDatas achievementDatas shopCardDatas challengeDatas eventDatas logBehaviors "
              "fireBaseGameDatas userBehavior");
    EXPECT_EQ(KeysOf(user),
              "info boosters setting dailyReward game777 wheelLucky eventMode luckyShot eventsModeData videoBonus "
              "bonusOffline gift avatarData borderData levelData language packageOffer vipData videoBonusData cueDatas "
              "tableDatas statistics restoreData");
    EXPECT_EQ(KeysOf(user["info"]), "id nickname avatar idBorder isNewUser Level countryCode facebook");
    EXPECT_EQ(KeysOf(user["setting"]), "isMuteChat isRate isNoAds isSound isMusic isLike isTapToBall");
    EXPECT_EQ(user["boosters"].dump(),
              R"([{"type":0,"value":10000},{"type":1,"value":10},{"type":10,"value":0},{"type":11,"value":0},)"
              R"({"type":12,"value":0},{"type":300,"value":0},{"type":400,"value":0},{"type":30,"value":0},)"
              R"({"type":31,"value":0},{"type":32,"value":0}])");
    EXPECT_EQ(user["info"]["isNewUser"], true);
    EXPECT_EQ(user["avatarData"]["boughtAvatar"][0]["avatarID"], user["info"]["avatar"]);
    EXPECT_EQ(user["cueDatas"]["currentCueId"], "default");
    // Dividing both times drops the fine digits, so the short while between saving and checking
    // does not matter.
    EXPECT_EQ(save["userBehavior"]["dayInstall"].get<qint64>() / 10'000'000, Clock::FileTime() / 10'000'000);
}

TEST_F(SavedGameTest, SecondRunReadsBackEverything) {
    // This is 2^53 + 1, the first whole number a double cannot hold. If the balance passed through
    // a double anywhere on its way, it would come back as ...992.
    StartPlayer({.coins = 9'007'199'254'740'993, .level = 12, .exp = 30});
    UserProfile::Instance().ChangeNickname("Zoë \"8\" <b>");
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Thai);
    const QByteArray before = SavedText();

    // Only the data manager is loaded after the restart, not the whole game, so that nothing done
    // at a full start can alter the text before it is compared.
    Restart();
    GameDataManager::Instance().LoadData();

    EXPECT_EQ(SavedText(), before);
    EXPECT_EQ(Coins(), 9'007'199'254'740'993);
    EXPECT_EQ(LanguageManager::Instance().Language(), LanguageDefine::Thai);
}

TEST_F(SavedGameTest, DailyResetsRunOnlyAtTheFirstStartOfADay) {
    StartFromSave(R"({"userDatas":{"luckyShot":{"canSpin":false},"wheelLucky":{"currentSpinTime":2}}})");
    EXPECT_FALSE(UserLuckyShot::Instance().canSpin);
    EXPECT_EQ(UserWheelLucky::Instance().currentSpinTime, 2);

    // A full day passes between the runs, so the second opening is the first of a new day: the
    // spin is allowed again and the wheel's count returns to 0.
    SkipTime(24 * 3600);
    Restart();
    LoadGame();
    EXPECT_TRUE(UserLuckyShot::Instance().canSpin);
    EXPECT_EQ(UserWheelLucky::Instance().currentSpinTime, 0);
    EXPECT_EQ(UserBehaviorDatas::Instance().totalSession, 3);
    EXPECT_EQ(UserBehaviorDatas::Instance().CountDayInstall(), 1);
}

TEST_F(SavedGameTest, OpeningRepairsTheCashRowAndMissingRecords) {
    // Covers a record that is null and a list without its cash row. The coins keep their 7, while
    // the missing cash gets the first-run amount of 10.
    StartFromSave(R"({"shopCardDatas":null,"userDatas":{"vipData":null,"boosters":[{"type":0,"value":7}]}})");
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::CASH), 10);
    EXPECT_TRUE(Saved().contains("shopCardDatas"));

    // A cash row that exists but is negative is raised to 0, not to the first-run 10.
    StartFromSave(R"({"userDatas":{"boosters":[{"type":1,"value":-5}]}})");
    EXPECT_EQ(UserDatas::Instance().GetBoosterCommodity(BoosterType::CASH)->value, 0);
}

// A save without the login calendar starts one today, as a first run does, instead of counting every day since a
// first login of 0 as missed; one without the owned avatars owns the avatar on show.
TEST_F(SavedGameTest, OpeningSetsUpTheCalendarAndAvatarsASaveLacks) {
    StartFromSave(R"({"userDatas":{"dailyReward":null,"avatarData":null,"info":{"avatar":"7"}}})");
    const UserDailyRewardData& calendar = UserDailyRewardData::Instance();
    EXPECT_EQ(calendar.today, 0);
    EXPECT_EQ(calendar.countDayMissing, 0);
    EXPECT_FALSE(calendar.onShowMissing);
    EXPECT_EQ(calendar.dailyRewardDatas.size(), UserDailyRewardData::kDays);
    EXPECT_FALSE(calendar.IsNewDay());
    EXPECT_TRUE(UserAvatarData::Instance().CheckIsOwn(CommonAvatar::Instance().GetAvatarItemById("7")));
    EXPECT_EQ(UserAvatarData::Instance().boughtAvatar.size(), 1u);

    // Two days later the calendar stands at day 2 with days 0 and 1 missed. The list of owned
    // avatars still has one entry, so opening again does not add the same avatar twice.
    SkipTime(2 * 24 * 3600);
    Restart();
    LoadGame();
    EXPECT_EQ(UserDailyRewardData::Instance().today, 2);
    EXPECT_EQ(UserDailyRewardData::Instance().countDayMissing, 2);
    EXPECT_EQ(UserAvatarData::Instance().boughtAvatar.size(), 1u);
}

TEST_F(SavedGameTest, AnEmptyRecordGetsBackTheRowsThatBalancesNeed) {
    // An empty object is readable, so this is neither a first run nor damage. The rows still have
    // to be created, because a grant to a kind without a row does nothing.
    Store(GameDefine::USER_QUINDLE, "{}");
    LoadGame();
    EXPECT_EQ(Coins(), 10000);
    UserProfile::Instance().AddBooster("Game", {BoosterType::COIN, 50});
    EXPECT_EQ(Coins(), 10050);
}

// A save from before the metrics were kept, and a legacy one, get them as a first run does, and so their day counts
// move on from that opening.
TEST_F(SavedGameTest, MetricsThatAGameOpensWithoutCountTheirDaysFromThatOpening) {
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a save without them", [this] { StartFromSave(R"({"userBehavior":null})"); }},
        {"a legacy save",
         [this] {
             Store(GameDefine::KEY_USER_DATA, R"({"UserData":{"coin":5}})");
             LoadGame();
         }},
    };
    for (const auto& [road, open] : roads) {
        SCOPED_TRACE(road);
        // Both keys are removed so that each way starts without the saved game the previous one
        // left behind.
        Preferences::Instance().DeleteKey(GameDefine::USER_QUINDLE);
        Preferences::Instance().DeleteKey(GameDefine::KEY_USER_DATA);
        open();
        const Json opened = Saved()["userBehavior"];
        for (const char* stamp : {"dayInstall", "lastTimeIAP", "lastTimeGem", "lastTimeWatchAds"})
            EXPECT_EQ(opened[stamp].get<qint64>() / 10'000'000, Clock::FileTime() / 10'000'000) << stamp;

        SkipTime(2 * 24 * 3600);
        Restart();
        // Analytics must be ready before the game loads, otherwise the properties set during
        // loading could not be found in the journal.
        ASSERT_TRUE(WaitUntil([] { return CFirebaseManager::Instance().FirebaseInitialized(); }));
        LoadGame();
        QStringList counts;
        for (const auto& entry : Analytics::Instance().journal.Entries()) {
            if (entry.call == "property" && (entry.name.startsWith("last_") || entry.name.contains("since_install")))
                counts << entry.name + '=' + entry.values.value("value");
        }
        // The journal may hold counts from earlier openings, so the last four are compared. Each
        // is 2, for the two days skipped.
        EXPECT_EQ(counts.mid(counts.size() - 4), QStringList({"total_days_since_install=2", "last_transactions=2",
                                                              "last_gem_transactions=2", "last_ads_watch=2"}));
        Restart();
    }
}

TEST_F(SavedGameTest, SavesShareOneFlushFiveSecondsAfterTheFirst) {
    LoadGame();
    // Loading has already asked for a flush. Forcing it now leaves none pending, so the five
    // seconds start with the next change.
    GameDataManager::Instance().ForceSave();

    UserProfile::Instance().ChangeNickname("Early");
    Wait(4.5f);
    UserProfile::Instance().ChangeNickname("Late");
    EXPECT_FALSE(IsOnDisk("Early"));
    // 5.1 seconds after "Early" and 0.6 after "Late". Had the second change restarted the wait,
    // the file would not be written until 9.5 seconds.
    Wait(0.6f);
    EXPECT_TRUE(IsOnDisk("Late"));
}

TEST_F(SavedGameTest, LosingFocusFlushesAtOnceAndEndsTheWait) {
    LoadGame();
    UserProfile::Instance().ChangeNickname("Leaving");
    Wait(2);
    // Losing focus must write at once, 2 seconds into the wait.
    World::Current().onFocusChanged(false);
    EXPECT_TRUE(IsOnDisk("Leaving"));

    UserProfile::Instance().ChangeNickname("Back again");
    // The first wait would have ended 3 seconds after the focus was lost. Nothing is written after
    // 4, which shows that it was cancelled and that the new change waits its own five seconds.
    Wait(4);
    EXPECT_FALSE(IsOnDisk("Back again"));
    Wait(1.1f);
    EXPECT_TRUE(IsOnDisk("Back again"));
}

TEST_F(SavedGameTest, AnEmptyTextIsAFirstRun) {
    Store(GameDefine::USER_QUINDLE, "");
    LoadGame();
    EXPECT_EQ(Coins(), 10000);
}

TEST_F(SavedGameTest, AnUnreadableSaveShowsTheErrorAndSurvivesWhateverFollows) {
    const QByteArray broken = R"({"userDatas":{"boosters":[{"type":0,"value":123456)";
    Store(GameDefine::USER_QUINDLE, broken);
    LoadGame();
    Wait(0.5f);
    EXPECT_TRUE(Shows("DataManager.GameDatas is null!"));

    // These changes would normally save. After a failed load they must not, or default records
    // would replace the text the player might still recover.
    UserProfile::Instance().ChangeBorder(1);
    UserStatistics::Instance().BallPotted();
    Restart();
    EXPECT_EQ(SavedText(), broken);
    ExpectError("CAN NOT PARSE USER DATA: ");
    ExpectError("DataManager.GameDatas null!");
}

TEST_F(SavedGameTest, ASavedGameThatIsNotATextIsDamagedAndKept) {
    const QString store = World::Current().DataPath("preferences.json");
    for (const char* value : {R"({"userDatas":{}})", "7", "true", "null", "[]"}) {
        // Written directly to the file, since SetString could only store a text. The key must be
        // the one GameDefine::USER_QUINDLE names, which is used to read it back below.
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Format(R"({"KEY_USER_DATA":{0}})", value).toUtf8()));
        file.close();
        // Kill must end the run without a flush, or the preferences in memory would replace the
        // file just written.
        Kill();
        LoadGame();
        Wait(0.5f);
        EXPECT_TRUE(Shows("DataManager.GameDatas is null!")) << value;

        // An unrelated setting makes the preferences write the whole file again. The odd value
        // must come through that rewrite with its type unchanged.
        Preferences::Instance().SetInt("SETTING_VIBRATION", 1);
        Restart();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonValue kept = QJsonDocument::fromJson(file.readAll())[GameDefine::USER_QUINDLE];
        file.close();
        // Wrapped in an array because a JSON document takes an object or an array as its root, not
        // a bare number or null. The value 7 is thus compared as [7].
        EXPECT_EQ(QString(QJsonDocument(QJsonArray{kept}).toJson(QJsonDocument::Compact)), Format("[{0}]", value))
            << value;
    }
    ExpectError("CAN NOT PARSE USER DATA: the saved game is not a text");
    ExpectError("DataManager.GameDatas null!");
}

TEST_F(SavedGameTest, AnUnreadableSaveGivesWayToThePreviousCopyAndIsKeptBesideIt) {
    StartPlayer({.coins = 4321});
    UserProfile::Instance().ChangeNickname("Kept");
    // Two forced saves in a row: the first puts the good text on disk, and the second, with the
    // broken text, turns that good file into the previous copy.
    GameDataManager::Instance().ForceSave();
    const QByteArray broken = R"({"userDatas":{"boosters":[{"type":0,"value":1)";
    Store(GameDefine::USER_QUINDLE, broken);
    GameDataManager::Instance().ForceSave();

    Kill();
    LoadGame();
    EXPECT_TRUE(GameDataManager::Instance().IsLoaded());
    EXPECT_EQ(UserInfo::Instance().nickname, "Kept");
    EXPECT_EQ(Coins(), 4321);
    // The damaged file is set aside as a whole, so its text can still be found after the previous
    // copy has taken over.
    QFile damaged(World::Current().DataPath("preferences.json.damaged"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(damaged.readAll())[GameDefine::USER_QUINDLE].toString(), broken);
    ExpectError("CAN NOT PARSE USER DATA: ");
    ExpectError("is damaged");

    Restart();
    LoadGame();
    EXPECT_EQ(UserInfo::Instance().nickname, "Kept");

    // With both copies damaged, the error box stays.
    Store(GameDefine::USER_QUINDLE, broken);
    GameDataManager::Instance().ForceSave();
    Store(GameDefine::USER_QUINDLE, "[");
    GameDataManager::Instance().ForceSave();
    Kill();
    LoadGame();
    Wait(0.5f);
    EXPECT_TRUE(Shows("DataManager.GameDatas is null!"));
    EXPECT_EQ(SavedText(), "[");
    ExpectError("CAN NOT PARSE USER DATA: ");
    ExpectError("DataManager.GameDatas null!");
}

TEST_F(SavedGameTest, DamagedSavesLoadOrAreLeftAlone) {
    constexpr int kMutations = 2000;
    StartPlayer({.level = 9});
    const Json sound = Saved();
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    Random random(2027);
    int loaded = 0;

    for (int i = 0; i < kMutations; ++i) {
        // Far quicker than a restart.
        GameDataManager::Instance().Destroy();
        UserProfile::Instance().Destroy();
        // A step lets the destruction finish before the next load. The message box is closed as
        // well, so that finding it open later proves this round's error and not an earlier one.
        Step();
        MessageBox::Instance().CloseMessageBox();
        // Every second round starts on a new day, so the daily resets also run over damaged
        // records.
        if (i % 2) SkipTime(24 * 3600);
        const QString damaged = Damage(sound, random);
        Store(GameDefine::USER_QUINDLE, damaged);
        LoadGame();
        if (GameDataManager::Instance().IsLoaded()) {
            ++loaded;
            // Loading is not enough: what the game saved afterwards must be readable too.
            ASSERT_TRUE(GameDatas().ReadText(SavedText())) << damaged.toStdString();
        } else {
            ASSERT_TRUE(MessageBox::Instance().IsOpen());
            ASSERT_EQ(SavedText(), damaged.toUtf8());
        }
        // Damage is expected to log errors, so they are cleared after each round.
        TakeErrors();
    }
    // Between 200 and 1800 of the 2000 saves must load. Outside that range one of the two branches
    // above would hardly be tested.
    EXPECT_GT(loaded, kMutations / 10);
    EXPECT_LT(loaded, kMutations * 9 / 10);
}

TEST_F(SavedGameTest, ALegacySaveIsConvertedOnceAndKept) {
    const QString legacy = R"({"UserData":{"nickname":"Old Timer","avatar":7,"coin":2500,"cueid":2001,"isNoAds":true},
        "UserStatistics":{"AI":{"win":3,"lose":5},"TournamentData":{"totalMatch":4,"winMatch":1}},
        "CueDatas":{"cues":[{"id":1000},{"id":777},{"id":2001},{"id":1003}]}})";
    Store(GameDefine::KEY_USER_DATA, legacy);
    Json installed;

    // The second round opens the converted save while the legacy text is still stored. Getting
    // 12500 coins again, and the same install day, shows that the conversion is not repeated.
    for (int run = 0; run < 2; ++run) {
        LoadGame();
        if (run == 0) installed = Saved()["userBehavior"]["dayInstall"];
        EXPECT_NE(installed, UserBehaviorDatas::kNever) << "the conversion is this player's first run";
        const Json user = Saved()["userDatas"];
        // The 2500 legacy coins are added to the 10000 of a first run.
        EXPECT_EQ(Coins(), 12500);
        EXPECT_EQ(user["info"]["nickname"], "Old Timer");
        EXPECT_EQ(user["info"]["avatar"], "7");
        EXPECT_EQ(user["setting"].dump(), R"({"isMuteChat":false,"isRate":false,"isNoAds":true,"isSound":true,)"
                                          R"("isMusic":true,"isLike":false,"isTapToBall":false})");
        // Games played are wins plus losses, 3 + 5 = 8. Counts the legacy save did not have start
        // at 0.
        EXPECT_EQ(user["statistics"].dump(),
                  R"({"totalGamePlayed":8,"totalGameWon":3,"tournamentPlayed":4,"tournamentWon":1,)"
                  R"("maxWonStreak":0,"currentWonStreak":0,"ballPotted":0,"maxCombo":0})");
        // The legacy cue in use was 2001. The unknown 777 in the middle of the list is skipped
        // without stopping the cues after it.
        EXPECT_EQ(CueManager::Instance().CurrentCueId(), "copperhead");
        EXPECT_TRUE(Owns("default") && Owns("copperhead") && Owns("VN"));
        EXPECT_EQ(Saved()["userBehavior"]["dayInstall"], installed);
        EXPECT_EQ(Preferences::Instance().GetString(GameDefine::KEY_USER_DATA), legacy);
        Restart();
    }
}

TEST_F(SavedGameTest, AnUnknownLegacyCueInUseCostsNoOtherCue) {
    Store(GameDefine::KEY_USER_DATA, R"({"UserData":{"cueid":777},"CueDatas":{"cues":[{"id":777},{"id":3001}]}})");
    LoadGame();
    // An unknown cue in use falls back to the default one, while 3001 from the same list is still
    // converted.
    EXPECT_EQ(CueManager::Instance().CurrentCueId(), "default");
    EXPECT_TRUE(Owns("maple_leaf"));
}

TEST_F(SavedGameTest, AnUnreadableLegacySaveIsAFirstRun) {
    Store(GameDefine::KEY_USER_DATA, "{oops");
    LoadGame();
    ExpectError("The legacy save is unreadable");
    EXPECT_EQ(Coins(), 10000);
    // The unreadable legacy text is left in place, and the player starts with first-run amounts.
    EXPECT_EQ(Preferences::Instance().GetString(GameDefine::KEY_USER_DATA), "{oops");
}
