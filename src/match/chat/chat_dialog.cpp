/*
 * Fills the chat dialog with an entry for each line and emoji of the table, and carries the pick
 * back out. An entry keeps its message and a callback; a click sends the message to
 * `ChatDialog::OnChatItem`, which passes it to `data` and closes. `ChatButton` names its player's
 * `ShowChatData` as the receiver. The mute button shows the stored setting and holds no state of
 * its own beyond that copy.
 */
#include "match/chat/chat_dialog.h"

#include "match/chat/chat_configs.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"

namespace {

constexpr int kLongestEntry = 18;
constexpr int kShortenedEntry = 15;

}  // namespace

void ChatItem::ParseData(const ChatItemData& chat, Callback<const ChatItemData&> clickCallback) {
    chatItemData_ = chat;
    clickCallback_ = std::move(clickCallback);
}

void ChatContentItem::ParseData(const ChatItemData& chat, Callback<const ChatItemData&> clickCallback) {
    ChatItem::ParseData(chat, std::move(clickCallback));
    const QString line = ChatConfigs::Instance().GetChatContentString(chat.type, chat.index);
    // A line of 18 characters stays whole; one of 19 is cut to 15 and three dots, so no entry is
    // longer than 18.
    txtContent->SetPlainText(line.size() > kLongestEntry ? line.left(kShortenedEntry) + "..." : line);
}

void ChatEmojiItem::ParseData(const ChatItemData& chat, Callback<const ChatItemData&> clickCallback) {
    ChatItem::ParseData(chat, std::move(clickCallback));
    // An entry that is filled again would otherwise hold two emojis, one over the other.
    tranEmoji->DestroyChildren();
    if (const QString emoji = ChatConfigs::Instance().GetChatEmojiObject(chat.type, chat.index); !emoji.isEmpty())
        World::Instantiate(emoji, tranEmoji)->FillParent();
}

void ChatDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    // The entries are made once and kept for later showings; line entries already in place are the
    // sign that this was done.
    if (!tranContents->Children().empty()) return;
    for (const ChatConfig& mood : ChatConfigs::Instance().chatConfigs) {
        AddEntries(mood.type, ChatKind::CONTENT, mood.strContents.size());
        AddEntries(mood.type, ChatKind::EMOJI, mood.objEmojis.size());
    }
}

void ChatDialog::AddEntries(ChatType type, ChatKind kind, size_t count) {
    const bool isEmoji = kind == ChatKind::EMOJI;
    for (int index = 0; index < int(count); ++index) {
        // Both templates are handled as `ChatItem`; the virtual `ParseData` fills in the line or
        // the emoji.
        World::Instantiate<ChatItem>(isEmoji ? "GUI/Dialogs/Chat/EmojiEntry" : "GUI/Dialogs/Chat/LineEntry",
                                     isEmoji ? tranEmojis : tranContents)
            ->ParseData({type, kind, index}, {this, &ChatDialog::OnChatItem});
    }
}

void ChatDialog::OnChatItem(const ChatItemData& chat) {
    data(chat);
    OnCloseDialog();
}

void ChatButton::OnClick() {
    GameManager::Instance().OnShowDialog<ChatDialog>({player, &StandardPlayer::ShowChatData});
}

void MuteChatButton::OnEnable() {
    SetMuted(UserDatas::Instance().setting.isMuteChat);
}

void MuteChatButton::OnClick() {
    UserDatas::Instance().setting.ChangeMuteChat();
    // Reads the setting back after the change, so the button cannot drift from what is stored.
    OnEnable();
}
