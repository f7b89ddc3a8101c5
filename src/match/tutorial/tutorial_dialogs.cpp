/*
 * Runs the tutorial's bubble, frame and card. Each fades in, then its completion hook starts what
 * has to wait for the fade: the reading countdown, the pulse or the button's lock. A press runs
 * `callbackTut` once and may then close the pop-up. `Say` and `PointAt` reuse a pop-up that is
 * already open, so consecutive steps can change its text or target without reopening it. The frame
 * measures its target again on each late update, which also decides whether the target is covered,
 * shown or lost.
 */
#include "match/tutorial/tutorial_dialogs.h"

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"

namespace {

constexpr float kPopUpFadeSeconds = 0.8f;

QString CountdownText(float secondsLeft) {
    // Truncating and adding one shows 2.8 as (3) and 0.5 as (1), so (0) does not appear while time
    // is left.
    return Format("({0})", int(secondsLeft) + 1);
}

/// Whether a dialog other than a lesson's is open over the one that holds `target`, or over the scene when none does.
bool IsUnderDialog(const QQuickItem* target) {
    const QList<QPointer<BaseDialog>>& open = GameManager::Instance().OpenDialogs();
    // With no dialog around `target`, the search covers the whole list. Otherwise `above` ends
    // just past the last dialog that holds it, as later entries count as lying over earlier ones.
    auto above = open.cbegin();
    for (auto dialog = open.cbegin(); dialog != open.cend(); ++dialog) {
        if (*dialog && (*dialog)->isAncestorOf(target)) above = std::next(dialog);
    }
    return std::any_of(above, open.cend(), [](const QPointer<BaseDialog>& dialog) {
        return dialog && dialog->IsOpen() && !qobject_cast<const TutorialBaseDialog*>(dialog.data());
    });
}

/// Whether `item` is shown with its centre inside every ancestor that clips it, so that a press there reaches it.
bool IsOnShow(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    // Ancestors that do not clip are passed over, since a child may be drawn and pressed outside
    // them.
    for (const QQuickItem* clip = item->parentItem(); clip; clip = clip->parentItem()) {
        if (clip->clip() && !clip->contains(clip->mapFromScene(centre))) return false;
    }
    return true;
}

}  // namespace

QVector2D FramedSize(const QRectF& area, const FrameFit& fit) {
    const QVector2D around = QVector2D(float(area.width()), float(area.height())) + fit.grow;
    // A 100 by 40 area grown by (-18, -10) gives 82 by 30. With no growth and a set size of 60 by
    // 60, the result is 100 by 60.
    if (!fit.size) return around;
    return {std::max(fit.size->x(), around.x()), std::max(fit.size->y(), around.y())};
}

void TutorialBaseDialog::AnimationShow() {
    // The fade carries `panel` as its id, which `TutorialContentDialog::Update` checks to hold the
    // countdown until the fade is over.
    Tween::Fade(this, 1, kPopUpFadeSeconds).From(0).Id(panel).OnComplete(this, &TutorialBaseDialog::OnCompleteShow);
}

void TutorialBaseDialog::AnimationHide() {
    Tween::Fade(this, 0, kPopUpFadeSeconds).Id(panel).OnComplete(this, &TutorialBaseDialog::OnCompleteHide);
}

TutorialContentDialog* TutorialContentDialog::Say(const QString& key, QVector2D pos, const QString& path) {
    GameManager& manager = GameManager::Instance();
    auto* bubble = manager.FindDialog<TutorialContentDialog>();
    // `path` matters only when a bubble is opened here. One that is already open keeps its look,
    // so a caller who wants the other kind must dismiss it first.
    if (!bubble) bubble = manager.OnShowDialogAt<TutorialContentDialog>(path);
    if (bubble) bubble->OnTutorial(LanguageManager::GetString(key, LanguageCategory::Tutorial), pos);
    return bubble;
}

void TutorialContentDialog::Dismiss() {
    GameManager::Instance().CloseDialog<TutorialContentDialog>();
}

void TutorialContentDialog::OnTutorial(const QString& content, QVector2D pos) {
    txtContent->SetText(content);
    Tween::Fade(txtContent, 1, 0.4f).From(0);
    panel->SetLocalPosition(pos);
    // A reused bubble drops its earlier wait for a tap, so `SetNeedTap` has to come after this
    // call, not before it.
    tranTap->SetActive(false);
    canContinue->SetActive(false);
}

void TutorialContentDialog::SetNeedTap(bool isCloseOnTapped, Callback<> callback) {
    isCloseOnTapped_ = isCloseOnTapped;
    callbackTut = std::move(callback);
    doneAnim_ = false;
    timeWaitContinue_ = kReadingSeconds;
    // A flash still running from an earlier wait would overwrite the alpha set next.
    Tween::Kill(canContinue);
    canContinue->SetAlpha(0);
    canContinue->SetActive(true);
    tranTap->SetActive(true);
}

void TutorialContentDialog::OnCompleteShow() {
    TutorialBaseDialog::OnCompleteShow();
    // Restarts the count, so that a wait requested during the fade still gets its whole reading
    // time.
    doneAnim_ = false;
    timeWaitContinue_ = kReadingSeconds;
}

void TutorialContentDialog::Update() {
    // The count starts once the bubble has faded in.
    if (!tranTap->IsActive() || doneAnim_ || Tween::IsTweening(panel)) return;
    timeWaitContinue_ -= Clock::DeltaTime();
    doneAnim_ = timeWaitContinue_ <= 0;
    txtTime->SetText(doneAnim_ ? "> " : CountdownText(timeWaitContinue_));
    if (doneAnim_) {
        // Reached once per wait, because `doneAnim_` makes the following updates return early; the
        // endless flash is therefore not rebuilt each frame.
        AnimFlashContinue().AppendInterval(0.5f).Loops(Tween::kForever);
    } else if (std::exchange(timeShow_, int(timeWaitContinue_)) != timeShow_) {
        AnimFlashContinue();
    }
}

Sequence TutorialContentDialog::AnimFlashContinue() {
    Tween::Kill(canContinue);
    Sequence flash(canContinue);
    for (const float alpha : {0.8f, 1.0f})
        flash.Append(Tween::Fade(canContinue, alpha, 0.2f).Ease(QEasingCurve::Linear));
    return flash;
}

void TutorialContentDialog::OnClickTap() {
    // Taps during the countdown are swallowed, and the callback stays unused for a later tap.
    if (!doneAnim_) return;
    callbackTut.RunOnce();
    // Read after the callback, so a callback that calls `SetNeedTap` again also decides whether
    // this tap closes the bubble.
    if (isCloseOnTapped_) OnCloseDialog();
}

TutorialClickDialog* TutorialClickDialog::PointAt(const QQuickItem* target, FrameFit fit, Callback<> callback) {
    GameManager& manager = GameManager::Instance();
    auto* frame = manager.FindDialog<TutorialClickDialog>();
    if (!frame) frame = manager.OnShowDialog<TutorialClickDialog>();
    if (!frame) return nullptr;
    frame->target_ = target;
    frame->fit_ = std::move(fit);
    frame->callbackTut = std::move(callback);
    // Reset on each call, even for a reused frame; a caller that wants the frame to stay open must
    // clear it afterwards.
    frame->isNeedClose = true;
    frame->stillSeconds_ = 0;
    // Placed now rather than at the next late update, so that a reused frame does not linger on
    // its old target.
    frame->FollowTarget();
    return frame;
}

void TutorialClickDialog::LateUpdate() {
    const QPointF before = lastCentre_;
    FollowTarget();
    // Compares the centre before and after `FollowTarget`. A hidden target that is still moving
    // does not count as resting.
    const bool resting = target_ && !IsTargetShown() && lastCentre_ == before;
    // Movement or a return to view sets the time back to zero, so only an unbroken rest adds up.
    stillSeconds_ = resting ? stillSeconds_ + Clock::DeltaTime() : 0;
    // A destroyed target clears the `QPointer` and is lost at once; a hidden one must first rest
    // for `kRestSeconds`.
    SetIsTargetLost(!target_ || stillSeconds_ >= kRestSeconds);
}

void TutorialClickDialog::FollowTarget() {
    if (!target_) return SetIsTargetShown(false);
    SetIsCovered(IsUnderDialog(target_));
    lastCentre_ = target_->mapToScene(target_->boundingRect().center());
    // Clipping ancestors alone are not enough: a centre beyond this dialog's own bounds also
    // counts as out of view.
    SetIsTargetShown(IsOnShow(target_) && contains(mapFromScene(lastCentre_)));
    const QRectF area = target_->mapRectToItem(this, target_->boundingRect());
    const QVector2D size = FramedSize(area, fit_);
    QRectF framed(QPointF(), QSizeF(size.x(), size.y()));
    // `FrameFit` measures y upwards and Qt downwards, hence the sign: an offset of (0, 5) raises
    // the frame by 5.
    framed.moveCenter(area.center() + QPointF(fit_.offset.x(), -fit_.offset.y()));
    // The margin around a widget at the edge of the screen stays on the screen.
    framed = framed.intersected(boundingRect().united(area));
    rectBt->setSize(framed.size());
    rectBt->setPosition(framed.topLeft());
}

void TutorialClickDialog::OnCompleteShow() {
    TutorialBaseDialog::OnCompleteShow();
    Tween::Kill(rectBorder);
    // Both loops last one second, so the border shrinks and fades in step and starts each pulse
    // together.
    Tween::Scale(rectBorder, 0.7f, 1).From(1).Ease(QEasingCurve::Linear).Loops(Tween::kForever);
    Tween::Fade(rectBorder, 0, 1).From(0.6f).Ease(QEasingCurve::Linear).Loops(Tween::kForever);
}

void TutorialClickDialog::OnClickTutorial() {
    // Read before the callback, which may move this same frame to the next step and set the flag
    // anew. Read afterwards, a step that then asks for closing would lose its frame at the
    // previous step's press.
    const bool closes = isNeedClose;
    callbackTut.RunOnce();
    if (closes) OnCloseDialog();
}

TutorialActionDialog* TutorialActionDialog::Open(const QString& path, Callback<> callback) {
    auto* card = GameManager::Instance().OnShowDialogAt<TutorialActionDialog>(path);
    if (card) card->callbackTut = std::move(callback);
    return card;
}

void TutorialActionDialog::OnShow(Callback<> callback) {
    TutorialBaseDialog::OnShow(std::move(callback));
    // Locked from the start, since the countdown begins only after the fade. With the default 0.9
    // the button opens about 1.7 seconds after the card appears.
    btAction->SetInteractable(false);
    txtTime->SetText(CountdownText(timeShowButton));
}

void TutorialActionDialog::OnCompleteShow() {
    TutorialBaseDialog::OnCompleteShow();
    StartRoutine(UnlockButton());
}

Routine TutorialActionDialog::UnlockButton() {
    // A wait of zero or less skips the loop and unlocks the button at once.
    for (float timeWait = timeShowButton; timeWait > 0; timeWait -= Clock::DeltaTime()) {
        txtTime->SetText(CountdownText(timeWait));
        co_await NextFrame();
    }
    txtTime->SetText(" >");
    btAction->SetInteractable(true);
}

void TutorialActionDialog::OnClickTutorial() {
    callbackTut.RunOnce();
    OnCloseDialog();
}
