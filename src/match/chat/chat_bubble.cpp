#include "match/chat/chat_bubble.h"

#include "match/chat/chat_configs.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kShownSeconds = 3;
constexpr float kTextMargins = 75;
constexpr float kWidestBubble = 400;
/// From the centre of the emoji's balloon.
constexpr QVector2D kEmojiOffset(0, -3);

}  // namespace

void ChatBubble::ShowChatData(const ChatItemData& chat) {
    const ChatConfigs& table = ChatConfigs::Instance();
    if (chat.chatKind == ChatKind::CONTENT) {
        if (const QString line = table.GetChatContentString(chat.type, chat.index); !line.isEmpty())
            ShowChatContent(line);
    } else if (const QString emoji = table.GetChatEmojiObject(chat.type, chat.index); !emoji.isEmpty()) {
        ShowEmoji(chat.type, chat.index, emoji);
    }
}

void ChatBubble::ShowChatContent(const QString& text) {
    txtContent->SetPlainText(text);
    canContent->setWidth(std::min(txtContent->PreferredWidth() + kTextMargins, kWidestBubble));
    Reveal(canContent, canEmoji);
}

void ChatBubble::OnEnable() {
    for (Node* emoji : std::as_const(dicEmojis_))
        if (emoji) emoji->Destroy();
    dicEmojis_.clear();
}

void ChatBubble::ShowEmoji(ChatType type, int index, const QString& path) {
    for (Node* emoji : std::as_const(dicEmojis_))
        if (emoji) emoji->SetActive(false);
    QPointer<Node>& shown = dicEmojis_[Format("{0}_{1}", int(type), index)];
    if (shown) {
        shown->SetActive(true);
    } else if ((shown = World::Instantiate(path, canEmoji))) {
        shown->SetLocalPosition(kEmojiOffset);
    }
    Reveal(canEmoji, canContent);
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
