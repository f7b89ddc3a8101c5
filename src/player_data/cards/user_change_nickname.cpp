#include "player_data/cards/user_change_nickname.h"

#include "platform/engine/tween.h"
#include "player_data/profile/user_profile.h"

namespace {

// It comes to rest above the middle of the screen, clear of a keyboard that comes up once its field is tapped, and
// waits above it out of sight.
constexpr float kShownY = 180;
constexpr float kHiddenY = 500;

}  // namespace

void UserChangeNickname::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    inputNickname->SetText({});
}

void UserChangeNickname::ClickChangenNickname() {
    // The name is kept as typed; blanks alone would leave the player without a name to show.
    if (const QString nickname = inputNickname->Text(); !nickname.trimmed().isEmpty())
        UserProfile::Instance().ChangeNickname(nickname);
    ClickCloseDialog();
}

void UserChangeNickname::AnimationShow() {
    Tween::LocalMoveY(panel, kShownY, transitionTime)
        .From(kHiddenY)
        .Ease(QEasingCurve::OutBack)
        .OnComplete(this, &UserChangeNickname::OnCompleteShow);
    Tween::Fade(this, 1, transitionTime).From(0).Id(panel);
}

void UserChangeNickname::AnimationHide() {
    Tween::LocalMoveY(panel, kHiddenY, transitionTime)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &UserChangeNickname::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Id(panel);
}
