#pragma once

#include <QHash>
#include <QPointer>

#include "match/chat/chat_item_data.h"
#include "platform/ui/label.h"

/// Shows what a seat says, for a few seconds. The template lets the text's bubble grow away from the seat.
class ChatBubble : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, canContent)
    WIRED(Label, txtContent)
    WIRED(Node, canEmoji)

    /// An entry that the table lacks shows nothing.
    void ShowChatData(const ChatItemData& chat);
    void ShowChatContent(const QString& text);

protected:
    void OnEnable() override;

private:
    void ShowEmoji(ChatType type, int index, const QString& path);
    void Reveal(Node* holder, Node* other);

    /// The emojis made so far, by mood and place in its list, so that one sent again is shown again.
    QHash<QString, QPointer<Node>> dicEmojis_;
};
