#pragma once

#include <memory>

#include "player_data/record/user_info.h"

/// Someone who takes part in a match or stands in a list: the user, a friend or a made-up opponent.
struct PlayerModel : UserInfo {
    PlayerModel() = default;
    PlayerModel(const QString& id, const QString& nickname, const QString& avatar, qint64 money, bool isBot, int level);
    PlayerModel(const QString& id, const QString& nickname, const QString& avatar, int border, qint64 money, bool isBot,
                int level);
    virtual ~PlayerModel() = default;

    virtual std::unique_ptr<PlayerModel> Clone() const { return std::make_unique<PlayerModel>(*this); }

    void SetMoney(qint64 amount) { money = amount; }
    void AddMoney(qint64 amount) { money += amount; }
    /// False, with nothing changed, when there is too little.
    bool SubMoney(qint64 amount);
    bool CheckMoney(qint64 amount) const { return money >= amount; }

    qint64 money = 0;
    int position = -1;
    bool isbot = false;
};
