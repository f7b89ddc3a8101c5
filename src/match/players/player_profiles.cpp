/*
 * Makes the players that matches and lists show. The user's model is read from the stored records,
 * while made-up opponents are drawn around the user's level and coins so that they look like
 * equals. Their statistics are derived from the experience their level requires, which keeps
 * games, wins and streaks in proportion. After a match, the update functions move a bot's record,
 * money and level forward.
 */
#include "match/players/player_profiles.h"

#include <QUuid>
#include <cmath>

#include "match/entry/game_room_configs.h"
#include "match/players/pool_player_model.h"
#include "platform/engine/random.h"
#include "player_data/level/common_level.h"
#include "player_data/profile/common_avatar.h"
#include "player_data/profile/common_nickname.h"
#include "player_data/record/user_datas.h"
#include "shop/cosmetics/border_configs.h"

namespace {

constexpr int kTopBotLevel = 99;
/// Below this many coins the user meets nobody poorer, and above the next nobody richer.
constexpr qint64 kPoorBalance = 500;
constexpr qint64 kRichBalance = 1'000'000;
constexpr int kBotMoneyStep = 100;

// The pace at which a made-up record has grown.
constexpr int kExpPerGame = 15;
constexpr int kBallsPerGame = 5;
constexpr int kGamesPerTournamentWon = 3;

/// A draw that accepts its bounds in either order: a level table can make them cross.
template <class Number>
Number DrawBetween(Number first, Number second) {
    return Random::Main().Range(std::min(first, second), std::max(first, second));
}

int RandomBotLevel(int userLevel) {
    // The bot's level lies from two below the user's to one above, within 1 to 99: a user at level
    // 10 meets 8 to 11, and one at level 99 meets 97 to 99.
    const int highest = std::min(userLevel + 1, kTopBotLevel);
    return Random::Main().Range(std::clamp(userLevel - 2, 1, highest), highest + 1);
}

// A level 1 record has one to three games and no wins, with the potted balls matching the games.
UserStatistics BeginnerRecord() {
    const int games = Random::Main().Range(1, 4);
    return {games, 0, 0, 0, 0, 0, kBallsPerGame * games, Random::Main().Range(1, 7)};
}

// A draw below the level is raised to the level, and any other is capped by a curve that grows
// more slowly than the level. At level 10 the cap is about 10.6, so a draw of 8 gives 10 and a
// draw of 30 also gives 10. The result is at least 1, which the streak draws rely on.
int RandomWins(int level, int expBefore, int games) {
    const float drawn = DrawBetween(float(expBefore / kExpPerGame), 0.8f * float(games));
    const float most = std::pow(float(level), 0.9f) * 20 / kExpPerGame;
    return std::max(1, int(drawn < float(level) ? float(level) : std::min(drawn, most)));
}

}  // namespace

namespace GameUtils {

PlayerModel GetMainPlayer() {
    const UserDatas& user = UserDatas::Instance();
    // The model holds the balance as it is now; later changes to the user's coins do not reach it.
    PlayerModel model(user.info.id, user.info.nickname, user.info.avatar, user.info.idBorder,
                      user.Balance(BoosterType::COIN), false, user.levelData.currentLevel);
    model.countryCode = user.info.CountryCode();
    return model;
}

PlayerModel GetRandomUser() {
    const QString nickname = CommonNickname::Instance().GetRandomNickname();
    const QString avatar = QString::number(RandomAvatar());
    // The level is drawn before the border, because the border must be one that suits the level.
    const int level = RandomBotLevel(UserLevelData::Instance().currentLevel);
    const int border = BorderConfigs::Instance().GetRandomBorderWithLevel(level);
    const qint64 money = RandomMoneyBot();
    return {RandomUserId(), nickname, avatar, border, money, true, level};
}

QString RandomUserId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

int RandomAvatar() {
    return CommonAvatar::GetRandomAvatar();
}

qint64 RandomMoneyBot() {
    const qint64 coins = UserDatas::Instance().Balance(BoosterType::COIN);
    // The share runs from half to one and a half times the user's coins, and the limits cut off
    // the lower or the upper half.
    const float share = Random::Main().Range(coins < kPoorBalance ? 1.0f : 0.5f, coins > kRichBalance ? 1.0f : 1.5f);
    // Rounds down to whole hundreds: 2,340 coins at a share of 1.2 make 2,808, shown as 2,800.
    return qint64(share * float(coins) / kBotMoneyStep) * kBotMoneyStep;
}

std::vector<int> GetRandomBorders(int curBorder, int level, int count) {
    std::vector<int> borders = BorderConfigs::Instance().GetRandomListBordersWithLevel(level, count);
    // The current border is added only if the draw missed it, so the list can be one longer than
    // the draw.
    if (std::ranges::count(borders, curBorder) == 0) borders.push_back(curBorder);
    return borders;
}

UserStatistics GetRandomUserStat(int level) {
    if (level <= 1) return BeginnerRecord();
    Random& random = Random::Main();
    // The experience totals at this level and the one below bracket what such a player could have
    // earned.
    const int expBefore = ConvertLongToInt(CommonLevel::Instance().getTotalExpToReachLevel(level - 1));
    const int expNow = ConvertLongToInt(CommonLevel::Instance().getTotalExpToReachLevel(level));

    // These bounds can cross: totals of 600 and 900 give 20 and 15, which DrawBetween puts in
    // order.
    const int tournaments = DrawBetween(expBefore / 30, expNow / 60);
    const int tournamentsWon = random.Range(0, tournaments);
    const int gamesPerTournamentLost = random.Range(1, 3);
    // Tournament games come on top of the ordinary ones: three for each tournament won, and one or
    // two for each lost.
    const int games = DrawBetween(expBefore / kExpPerGame + 2 * level, expNow / kExpPerGame + 4 * level) +
                      kGamesPerTournamentWon * tournamentsWon + gamesPerTournamentLost * (tournaments - tournamentsWon);
    const int wins = RandomWins(level, expBefore, games);
    // The best streak stays close to the wins but below them from two wins on: 10 wins give 8 or
    // 9.
    const int bestStreak = random.Range(wins < 2 ? 1 : wins - 2, wins);
    // With two wins the best streak can be 0, which is below the lower bound of 1, so this draw
    // too must accept crossed bounds.
    const int streak = DrawBetween(1, bestStreak);
    return {games, wins, tournaments, tournamentsWon, bestStreak, streak, kBallsPerGame * games, random.Range(1, 8)};
}

// Returns a new record and leaves the old one alone. A win at streak 4 with a best of 4 makes both
// 5; a loss sets the streak to 0 and keeps the best. Tournaments, potted balls and combo carry
// over unchanged.
UserStatistics UpdateBotStat(const UserStatistics& stat, bool isWin) {
    const int streak = isWin ? stat.CurrentWonStreak() + 1 : 0;
    return {stat.TotalGamePlayed() + 1,
            stat.TotalGameWon() + (isWin ? 1 : 0),
            stat.TournamentPlayed(),
            stat.TournamentWon(),
            std::max(stat.MaxWonStreak(), streak),
            streak,
            stat.BallPottedCount(),
            stat.MaxCombo()};
}

void UpdateBotData(PoolPlayerModel& botModel, bool isWin, const GameRoomConfig& roomConfig) {
    // The winner gains one fee, not the whole pot, since the stake was the winner's own.
    botModel.AddMoney(isWin ? roomConfig.fee : -roomConfig.fee);
    botModel.levelData.AddBotExp(isWin ? roomConfig.expGift : roomConfig.expGift / 2);
    // The level is held twice, so it is copied after the experience has been added; copied
    // earlier, it would miss a level gained in this match.
    botModel.Level = botModel.levelData.currentLevel;
}

}  // namespace GameUtils
