#pragma once

#include "match/chat/chat_item_data.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

/// Shows what a seat says, for a few seconds. The template lets the text's bubble grow away from the seat.
class ChatBubble : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, canContent)
    WIRED(Label, txtContent)
    WIRED(Node, canEmoji)
    WIRED(Picture, imgEmoji)

    /// An entry that the table lacks shows nothing.
    void ShowChatData(const ChatItemData& chat);
    void ShowChatContent(const QString& text);

private:
    void Reveal(Node* holder, Node* other);
};
