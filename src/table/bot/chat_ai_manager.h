#pragma once

#include "match/chat/chat_item_data.h"
#include "platform/storage/record.h"

/// The moods with which the bot may answer a chat of one mood.
struct ChatAnser {
    ChatType chatFirtType = ChatType::NONE;
    std::vector<ChatType> chatAnserTypes;
    RECORD(chatFirtType, chatAnserTypes)
};

/// Chooses what the bot says.
struct ChatAIManager {
    std::vector<ChatAnser> chatAnsers;
    /// The chance that the bot speaks when it has a reason to.
    float ratioChat = 0.8f;
    /// The chance that it uses an emoji, where the mood has any.
    float ratioEmoji = 0.7f;
    RECORD(chatAnsers, ratioChat, ratioEmoji)

    static const ChatAIManager& Instance();

    /// With `onSure` the bot does not choose to stay silent.
    std::optional<ChatItemData> GetRandomChatItemData(ChatType type, bool onSure) const;
    const ChatAnser* GetChatAnser(ChatType type) const;
    std::optional<ChatItemData> GetAnserChat(ChatType type) const;
};
