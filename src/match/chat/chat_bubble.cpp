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
        Reveal(canEmoji, canContent);
    }
}

void ChatBubble::ShowChatContent(const QString& text) {
    txtContent->SetPlainText(text);
    canContent->setWidth(std::min(txtContent->PreferredWidth() + kTextMargins, kWidestBubble));
    Reveal(canContent, canEmoji);
}

// A chat of the other kind takes the bubble at once. One of the same kind leaves the earlier one's fade-out to come
// at its time, so a line said soon after another goes with it.
void ChatBubble::Reveal(Node* holder, Node* other) {
    Tween::Kill(other);
    other->SetAlpha(0);
    holder->SetAlpha(0);
    Sequence(holder)
        .Append(Tween::Fade(holder, 1, kFadeSeconds))
        .AppendInterval(kShownSeconds)
        .Append(Tween::Fade(holder, 0, kFadeSeconds));
}
