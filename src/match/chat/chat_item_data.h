#pragma once

/// The mood of a chat message.
enum class ChatType { NONE = -1, HELLO, HAPPY, SAD, ANGRY, PROVOKE, WORRY, COMPLIMENT, QUESTION, ANSER, BYEBYE };

enum class ChatKind { EMOJI, CONTENT };

/// One chat message: an emoji or a text line, by its place in its type's list.
struct ChatItemData {
    ChatType type = ChatType::HELLO;
    ChatKind chatKind = ChatKind::EMOJI;
    int index = -1;
};
