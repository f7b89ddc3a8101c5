#pragma once

#include "match/chat/chat_item_data.h"
#include "platform/storage/record.h"

/// The emojis and lines of one mood. An emoji is the resource path of a template that moves of its own accord.
struct ChatConfig {
    ChatType type = ChatType::NONE;
    std::vector<QString> objEmojis;
    std::vector<QString> strContents;
    RECORD(type, objEmojis, strContents)
};

/// Everything that can be said in a match, in the order in which the chat dialog lists it.
struct ChatConfigs {
    std::vector<ChatConfig> chatConfigs;
    RECORD(chatConfigs)

    static const ChatConfigs& Instance();

    const ChatConfig* GetChatConfig(ChatType type) const;
    /// The emoji's template; empty when there is no such entry.
    QString GetChatEmojiObject(ChatType type, int index) const;
    /// The line in the player's language.
    QString GetChatContentString(ChatType type, int index) const;
};
