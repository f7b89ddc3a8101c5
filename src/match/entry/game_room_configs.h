#pragma once

#include <optional>

#include "match/rules/match_types.h"
#include "platform/engine/resources.h"
#include "player_data/commodities/booster_commodity.h"
#include "shell/utilities/game_utils.h"

/// A room's grade, for whoever reads the table; the bot plays by the ratio.
enum class AIDifficulty { VeryLow = 20, Low = 50, Medium = 90, Hard = 100 };

struct RoomBotDifficulty {
    AIDifficulty difficulty = AIDifficulty::VeryLow;
    /// The higher, the more often the bot misses on purpose. It stops once the user's win percentage reaches this.
    float ratio = 0;
    RECORD(difficulty, ratio)
};

/// Other values for a room of the table.
struct GameRoomData {
    int id = 0;
    qint64 fee = 0;
    CallPockets callPocket = CallPockets::None;
    std::optional<RoomBotDifficulty> difficulty;
    BoosterCommodity box;
    RECORD(id, fee, callPocket, difficulty, box)
};

struct GameRoomDatas {
    std::vector<GameRoomData> data;
    RECORD(data)
};

/// A room: its stake, its rule for calling pockets, its bot and its prizes. The modes without rooms make one up.
struct GameRoomConfig {
    static constexpr int kMadeUpId = -1;
    static constexpr float kDefaultRatio = 100;

    int id = kMadeUpId;
    /// The level number in the logs.
    int logId = 0;
    QString name;
    qint64 fee = 0;
    CallPockets callPocket = CallPockets::None;
    std::optional<RoomBotDifficulty> difficulty;
    BoosterCommodity box;
    /// A blank ribbon for the name.
    Sprite sprCityName;
    Sprite sprBackground;
    /// The winner's experience; the loser gets half.
    qint64 expGift = 0;
    RECORD(id, logId, name, fee, callPocket, difficulty, box, sprCityName, sprBackground, expGift)

    virtual ~GameRoomConfig() = default;

    virtual qint64 MinMoneyPlaying() const { return fee; }
    virtual bool IsCanJoinGame() const;
    /// Reports a win here to the timed challenges.
    virtual void DoChallenge() const;
    virtual void ParseData(const GameRoomData& values);
    /// The rule for calling pockets, in the player's language.
    QString StringCallPocket() const;
    /// The room's name in the player's language.
    QString DisplayName() const;
    /// The bot's ratio.
    float GetDifficulty() const;

    static int GetVostremRoomLevel(GameType gameType, int roomId);
};

struct TournamentRoomConfig : GameRoomConfig {
    static constexpr int PRIZE_RATE = 5;

    /// The number of entrants.
    int player = 0;
    RECORD(id, logId, name, fee, callPocket, difficulty, box, sprCityName, sprBackground, expGift, player)

    qint64 GetTotalPrize() const { return fee * PRIZE_RATE; }
    void DoChallenge() const override;
};

/// A table of rooms, in rising order of fee.
template <class Room>
struct RoomTable {
    std::vector<Room> configs;
    RECORD(configs)

    const Room* GetRoomConfigById(int id) const { return GameUtils::FindBy(configs, &Room::id, id); }

    /// The last room whose fee `money` covers; null when there is none.
    const Room* GetRoomConfigByMoney(qint64 money) const {
        const auto found =
            std::find_if(configs.rbegin(), configs.rend(), [money](const Room& room) { return room.fee <= money; });
        return found == configs.rend() ? nullptr : &*found;
    }
};

struct GameRoomConfigs : RoomTable<GameRoomConfig> {
    static const GameRoomConfigs& Instance();
};

struct TournamentRoomConfigs : RoomTable<TournamentRoomConfig> {
    static const TournamentRoomConfigs& Instance();
};
