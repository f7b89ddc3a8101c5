/*
 * Rolls whether the bot speaks, then whether with an emoji or a text, then which one.
 */
#include "table/bot/chat_ai_manager.h"

#include "match/chat/chat_configs.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

const ChatAIManager& ChatAIManager::Instance() {
    return LoaderUtility::GetConfig<ChatAIManager>("Games/Configs/BotChatConfigs");
}

std::optional<ChatItemData> ChatAIManager::GetRandomChatItemData(ChatType type, bool onSure) const {
    Random& random = Random::Main();
    const ChatConfig* config = ChatConfigs::Instance().GetChatConfig(type);
    // `onSure` skips only the roll; a mood without a config still gives nothing. At a ratio of 0.8
    // the bot speaks about four times in five.
    if (!config || (!onSure && random.Value() >= ratioChat)) return std::nullopt;

    const bool emoji = !config->objEmojis.empty() && random.Value() < ratioEmoji;
    const int choices = int(emoji ? config->objEmojis.size() : config->strContents.size());
    if (choices == 0) return std::nullopt;
    // The index counts within the list that the kind names, so the two must stay together.
    return ChatItemData{type, emoji ? ChatKind::EMOJI : ChatKind::CONTENT, random.Range(0, choices)};
}

const ChatAnser* ChatAIManager::GetChatAnser(ChatType type) const {
    return GameUtils::FindBy(chatAnsers, &ChatAnser::chatFirtType, type);
}

std::optional<ChatItemData> ChatAIManager::GetAnserChat(ChatType type) const {
    const ChatAnser* answers = GetChatAnser(type);
    return answers ? GetRandomChatItemData(GameUtils::GetRandom(answers->chatAnserTypes), true) : std::nullopt;
}
