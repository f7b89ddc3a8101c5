/*
 * Builds players on top of UserInfo, adding money and the bot flag, and guards payments against
 * overdrawing.
 */
#include "match/players/player_model.h"

#include "shop/cosmetics/border_configs.h"

// Callers that know no border get the plain one.
PlayerModel::PlayerModel(const QString& id, const QString& nickname, const QString& avatar, qint64 money, bool isBot,
                         int level)
    : PlayerModel(id, nickname, avatar, BorderConfigs::kPlainBorder, money, isBot, level) {}

// The position stays at -1 until someone assigns a seat.
PlayerModel::PlayerModel(const QString& id, const QString& nickname, const QString& avatar, int border, qint64 money,
                         bool isBot, int level)
    : UserInfo(id, nickname, avatar, border, level), money(money), isbot(isBot) {}

bool PlayerModel::SubMoney(qint64 amount) {
    // Paying the exact balance is allowed: 100 out of 100 succeeds and leaves 0.
    if (!CheckMoney(amount)) return false;
    money -= amount;
    return true;
}
