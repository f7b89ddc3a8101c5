#pragma once

#include "match/chat/chat_item_data.h"
#include "match/players/standard_player.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/tab_base.h"

/// An entry of the chat dialog.
class ChatItem : public Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void ParseData(const ChatItemData& chat, Callback<const ChatItemData&> clickCallback);
    Q_INVOKABLE void OnClick() { clickCallback_(chatItemData_); }

private:
    ChatItemData chatItemData_;
    Callback<const ChatItemData&> clickCallback_;
};

class ChatContentItem : public ChatItem {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Label, txtContent)

    void ParseData(const ChatItemData& chat, Callback<const ChatItemData&> clickCallback) override;
};

class ChatEmojiItem : public ChatItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where the emoji is made, 70 units square.
    WIRED(Node, tranEmoji)

    void ParseData(const ChatItemData& chat, Callback<const ChatItemData&> clickCallback) override;
};

/// A page of the chat dialog, which goes at once.
class ChatTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AnimationHide() override { OnCompleteHide(); }
};

/// Everything that can be said to the opponent.
class ChatDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Chat/ChatDialog";

    WIRED(Node, tranContents)
    WIRED(Node, tranEmojis)

    /// Receives the pick.
    Callback<const ChatItemData&> data;

    void OnShow(Callback<> callback) override;

private:
    void AddEntries(ChatType type, ChatKind kind, size_t count);
    void OnChatItem(const ChatItemData& chat);
};

/// Opens the chat for a seat.
class ChatButton : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(StandardPlayer, player)

    Q_INVOKABLE void OnClick();
};

/// Silences the bot, or lets it speak again.
class MuteChatButton : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVED(bool, muted, Muted, false)

    Q_INVOKABLE void OnClick();

protected:
    void OnEnable() override;
};
