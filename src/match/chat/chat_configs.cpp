/*
 * Finds emojis and lines by mood and index, and answers a miss with an empty string, which callers
 * test for.
 */
#include "match/chat/chat_configs.h"

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

// The member pointer lets one check serve both lists. An unknown mood, a negative index such as
// the default -1, and one past the end all give an empty string.
QString EntryOf(const ChatConfig* config, std::vector<QString> ChatConfig::*list, int index) {
    return config && index >= 0 && index < std::ssize(config->*list) ? (config->*list)[index] : QString();
}

}  // namespace

const ChatConfigs& ChatConfigs::Instance() {
    return LoaderUtility::GetConfig<ChatConfigs>("Games/Configs/ChatConfigs");
}

const ChatConfig* ChatConfigs::GetChatConfig(ChatType type) const {
    return GameUtils::FindBy(chatConfigs, &ChatConfig::type, type);
}

QString ChatConfigs::GetChatEmojiObject(ChatType type, int index) const {
    return EntryOf(GetChatConfig(type), &ChatConfig::objEmojis, index);
}

QString ChatConfigs::GetChatContentString(ChatType type, int index) const {
    const QString line = EntryOf(GetChatConfig(type), &ChatConfig::strContents, index);
    if (line.isEmpty()) return line;
    // The key is made of numbers: `HELLO`, index 2, gives `CHAT_LINE_0_2`. Reordering the moods or
    // a mood's lines therefore shifts the keys.
    return LanguageManager::GetString(Format("CHAT_LINE_{0}_{1}", int(type), index), LanguageCategory::Games, line);
}
