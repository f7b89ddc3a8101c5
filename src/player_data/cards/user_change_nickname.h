#pragma once

#include "platform/ui/input_field.h"
#include "shell/dialogs/base_dialog.h"

/// Asks for a new nickname. It drops in from above.
class UserChangeNickname : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/Users/UserChangeNicknames";

    WIRED(InputField, inputNickname)

    void OnShow(Callback<> callback) override;
    /// An empty field keeps the old name.
    Q_INVOKABLE void ClickChangenNickname();

protected:
    void AnimationShow() override;
    void AnimationHide() override;
};
