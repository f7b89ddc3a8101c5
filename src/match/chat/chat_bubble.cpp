#include "match/chat/chat_bubble.h"

#include "match/chat/chat_configs.h"
#include "platform/engine/tween.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kShownSeconds = 3;
constexpr float kTextMargins = 75;
constexpr float kWidestBubble = 400;

}  // namespace

void ChatBubble::ShowChatData(const ChatItemData& chat) {
    const ChatConfigs& table = ChatConfigs::Instance();
    if (chat.chatKind == ChatKind::CONTENT) {
        if (const QString line = table.GetChatContentString(chat.type, chat.index); !line.isEmpty())
            ShowChatContent(line);
    } else if (const Sprite emoji = table.GetChatEmojiObject(chat.type, chat.index); !emoji.isEmpty()) {
        imgEmoji->SetSprite(emoji);
        Reveal(canEmoji);
    }
}

void ChatBubble::ShowChatContent(const QString& text) {
    txtContent->SetPlainText(text);
    canContent->setWidth(std::min(txtContent->PreferredWidth() + kTextMargins, kWidestBubble));
    Reveal(canContent);
}

void ChatBubble::Reveal(Node* holder) {
    Tween::Kill(this);
    canContent->SetAlpha(0);
    canEmoji->SetAlpha(0);
    Sequence(this)
        .Append(Tween::Fade(holder, 1, kFadeSeconds))
        .AppendInterval(kShownSeconds)
        .Append(Tween::Fade(holder, 0, kFadeSeconds));
}
