/*
 * Runs the looping demonstrations on the pages of the cue help. The dialog routes page changes
 * through ShowTab, which starts the chosen page and then stops the one before it. A page's loop
 * runs under the page's own id, so killing that id stops it, and starting again kills first so
 * that two loops never overlap.
 */
#include "cues/cue_shop/cues_info_dialog.h"

#include "platform/engine/log.h"
#include "platform/engine/text.h"

namespace {

// The label's text spells out the 10 itself, so the two have to change together.
constexpr int kPieces = 10;

// The cast cuts downwards: a share of 0.37 shows 3/10, and 10/10 appears only once the share
// reaches 1.
void ShowPieces(Label* label, float share) {
    label->SetText(Format("{0}/10", int(share * kPieces)));
}

/// Counts the pieces on `label` from one share of them to another, in a second.
Tween CountPieces(Label* label, float from, float to) {
    return Tween::Value(label, from, to, 1, [label](float share) { ShowPieces(label, share); });
}

}  // namespace

void CuesBoxInfoTab::OnShowTab() {
    // Runs at the start of every round, because the fill, the lock and the two captions begin
    // their tweens from wherever the last round left them. A round lasts 7.7 seconds.
    const auto reset = [this] {
        ShowPieces(txtPieces, 0);
        imgFill->SetFillAmount(0);
        tranLockTop->SetLocalY(0);
        tranPlay->SetAlpha(1);
        tranBuy->SetAlpha(0);
    };
    Tween::Kill(this);
    Sequence(this)
        .AppendCallback(reset)
        .Append(Tween::Fade(unlockCanvas, 1, 2).From(0).Ease(QEasingCurve::InOutQuart))
        .Append(Tween::Fill(imgFill, 1, 1))
        .Join(CountPieces(txtPieces, 0, 1))
        .Append(Tween::LocalMoveY(tranLockTop, 10, 0.2f).OnComplete(parLock, &Particles::Play))
        .Append(Tween::Fade(tranPlay, 0, 0.5f))
        .Append(Tween::Fade(tranBuy, 1, 0.5f).OnComplete(parBuy, &Particles::Play))
        .AppendInterval(2)
        .Append(Tween::Fade(unlockCanvas, 0, 1.5f).Ease(QEasingCurve::InOutQuart))
        .Loops(Tween::kForever);
}

void CuesBoxInfoTab::OnHideTab() {
    // The base call kills whatever runs under this id, so it must come before the fade. The fade
    // takes the same id, which lets the next OnShowTab cancel it.
    CueInfoTab::OnHideTab();
    Tween::Fade(unlockCanvas, 0, 1).Id(this);
}

// Unlike the dialog's, the page's pieces fade in and out whole, and its arrow leaves as they are counted.
void CuesUpgradeInfoTab::OnShowTab() {
    Tween::Kill(this);
    Sequence(this)
        .AppendCallback([this] {
            // Celebrate later raises each of these numbers by one, so a single cell drops into
            // each bar.
            show->Prepare(1, {6, 5, 6, 6});
            show->imgFillUp->SetAlpha(0);
        })
        .Append(CountPieces(show->txtPieces, 0, 1))
        .Join(Tween::Fade(show->imgFillUp, 1, 1))
        .Join(Tween::Fade(show->imgArrowUp, 0, 1))
        .InsertCallback(1.5,
                        [this] {
                            show->Celebrate(2, {7, 6, 7, 7});
                        })
        .Insert(1.5, CountPieces(show->txtPieces, 1, 0))
        .Insert(1.5, Tween::Fade(show->imgFillUp, 0, 1))
        .AppendInterval(UpgradeShow::kLength + 1)
        .Loops(Tween::kForever);
}

void CuesUpgradeInfoTab::OnHideTab() {
    CueInfoTab::OnHideTab();
    // The celebration runs under the id of `show`, which the base call does not reach.
    show->Halt();
}

void CuesInfoDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    pageView->Init({this, &CuesInfoDialog::ShowTab});
    ShowTab(pageView->CurrentPage());
}

void CuesInfoDialog::ShowTab(int index) {
    Log::Info(Format("Show tab: {0}", index));
    // An index without a page gives null. The page shown before then keeps running and stays the
    // remembered one.
    CueInfoTab* tab = tabs.value(index);
    if (!tab) return;
    tab->OnShowTab();
    // The initial -1 finds no page, so the first call hides nothing. Choosing the same page again
    // restarts it without hiding it.
    if (CueInfoTab* old = tabs.value(indexOld_); old && indexOld_ != index) old->OnHideTab();
    indexOld_ = index;
}
