#pragma once

#include "match/chat/chat_bubble.h"
#include "match/chat/chat_item_data.h"
#include "match/players/pool_player.h"

/// A seat of a game for two: adds called pockets, the combo and group effects, chat and the profile card.
class StandardPlayer : public PoolPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_OPTIONAL(Label, txtLevel)
    WIRED_OPTIONAL(ChatBubble, chatBuble)

    void JoinGame(const PlayerModel& model, int position) override;
    void StartGame() override;
    using PoolPlayer::BeginTurn;
    /// Begins the turn with the pocket markers when the shot must be called, and otherwise with the power slider.
    virtual void BeginTurn(int turnIndex, CallPockets callPocket, float time, float totalTime);
    void EndTurn() override;
    void NextTurnBegin() override;
    void BallInHand() override;
    void SetBallType(BallType type, bool isFx) override;
    void SetCombo(int combo) override;
    void AddCombo() override;
    void ClickPlayer() override;
    /// Closes the dialogs that would cover the table; the in-match menu stays.
    virtual void HidePopup();

    /// Whether the seat's present shot must name a pocket in a room of that kind.
    bool IsCallPocket(CallPockets callPocket) const;
    /// The first pocket named in a shot stands; false for any other.
    virtual bool CallPocket(PocketIndexes pocket);
    PocketIndexes PocketCall() const { return pocketCall; }

    virtual void ShowChatData(const ChatItemData& chat);
    /// The other seat has said `chat`. A person answers by hand.
    virtual void ShowAnserChat(const ChatItemData& /*chat*/) {}
    /// `callback` hears what this seat says.
    void ParseEventOppAnserChat(Callback<const ChatItemData&> callback) { callbackOppAnserChat_ = std::move(callback); }
    /// `callback` is prompted to remark on this seat's play.
    void ParseEventOppShowChat(Callback<ChatType> callback) { callbackOppShowChat_ = std::move(callback); }

protected:
    PocketIndexes pocketCall = PocketIndexes::None;

private:
    void OpenControls(bool mayStrike);

    bool isCallPocket_ = false;
    Callback<const ChatItemData&> callbackOppAnserChat_;
    Callback<ChatType> callbackOppShowChat_;
};

/// A seat of a nine-ball match.
class PoolNinePlayer : public StandardPlayer {
    Q_OBJECT
    QML_ELEMENT
};
