#pragma once

#include "match/entry/game_room_configs.h"
#include "platform/ui/button.h"
#include "player_data/widgets/i_booster.h"
#include "progression/challenges/challenge_datas.h"

/// The box that a room's winner gets.
class GameRoomBooster : public IBooster {
    Q_OBJECT
    QML_ELEMENT

public:
    void ParseBooster(const BoosterCommodity& shown) override;
};

/// A room's card on the home screen. A tap enters the room.
class GameRoomItem : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Label, txtName)
    WIRED(Label, txtFee)
    WIRED(Label, txtPrize)
    WIRED(Label, txtRule)
    WIRED(Picture, imgCity)
    WIRED(Picture, imgBackground)
    WIRED(GameRoomBooster, box)
    WIRED(Node, panelChallenge)
    OBSERVED(int, roomId, RoomId, GameRoomConfig::kMadeUpId)

    /// `room` is a row of a room table.
    virtual void ParseData(const GameRoomConfig& room);
    virtual bool IsCanJoinGame() const { return config->IsCanJoinGame(); }
    Q_INVOKABLE virtual void ClickJoinRoom();

protected:
    virtual ChallengeType Challenge() const { return ChallengeType::WinRoom; }
    static void OpenCoinShop();

    const GameRoomConfig* config = nullptr;

private:
    void SearchOpponent();
};

/// A tournament's card, which is locked until level 3.
class TournamentRoomItem : public GameRoomItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kUnlockLevel = 3;

    WIRED(Label, txtPlayer)
    OBSERVED(bool, isUpperLevel3, IsUpperLevel3, false)

    void ParseData(const GameRoomConfig& room) override;
    bool IsCanJoinGame() const override { return GameRoomItem::IsCanJoinGame() && IsUpperLevel3(); }
    void ClickJoinRoom() override;

protected:
    ChallengeType Challenge() const override { return ChallengeType::WinTournament; }
};
