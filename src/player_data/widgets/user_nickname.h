#pragma once

#include "platform/ui/label.h"

/// The player's nickname, as it changes; `KitNickname` draws it.
class UserNickname : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, nickName)

    Q_INVOKABLE void ClickNickname();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
