/*
 * Lights lamps one after another while a search for players plays out, then runs the caller's
 * callback. Showing, hiding and cancelling all go through Clear, so a reused dialog starts dark
 * and a stopped search does not call back.
 */
#include "competition/tournament/find_tour_dialog.h"

#include "platform/engine/tween.h"
#include "shell/core/game_manager.h"

namespace {

constexpr float kTimePerLight = 1;
/// Odd, so that a lamp ends up lit.
constexpr int kLampFlickers = 5;

}  // namespace

void FindTourDialog::Search(float time, Callback<> callback) {
    if (auto* dialog = GameManager::Instance().OnShowDialog<FindTourDialog>())
        dialog->Process(time, std::move(callback));
}

void FindTourDialog::OnShow(Callback<> callback) {
    Clear();
    BaseDialog::OnShow(std::move(callback));
}

void FindTourDialog::OnHide() {
    Clear();
    BaseDialog::OnHide();
}

void FindTourDialog::Process(float time, Callback<> callback) {
    Sequence search(this);
    // The fraction is dropped: 3.7 gives three lamps of five 0.2-second fades, so the callback
    // comes after 3 seconds.
    for (Node* lamp : lightProcess.mid(0, int(time / kTimePerLight))) {
        search.Append(Tween::Fade(lamp, 1, kTimePerLight / kLampFlickers).Loops(kLampFlickers, Tween::Loop::Yoyo));
    }
    search.OnComplete(std::move(callback));
}

void FindTourDialog::CancelTour() {
    Clear();
    OnCloseDialog();
}

void FindTourDialog::Clear() {
    Tween::Kill(this);
    for (Node* lamp : std::as_const(lightProcess)) lamp->SetAlpha(0);
}
