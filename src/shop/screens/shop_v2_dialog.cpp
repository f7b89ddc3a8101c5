/*
 * Opens and animates the shop, moves it between pages, and sends players who are short of money to
 * the page that helps. InitTab gives each page two callbacks, through which its cards bring the
 * page into view or report a failed purchase without knowing the dialog. Static calls reuse the
 * shop if it is the top dialog and otherwise ask GameManager to show it. The scroll area has to be
 * measured before a move to a page, which is why sizes are computed first in each opening path.
 */
#include "shop/screens/shop_v2_dialog.h"

#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kBelowTheScreen = -1000;

void OfferPage(const QString& shortage, ShopV2TabId page) {
    // The shortage completes two text keys: NOTENOUGHCASH needs both TITLE_NOTENOUGHCASH and
    // DES_NOTENOUGHCASH in Commons. The answer is bound to the world rather than to a dialog, so
    // it still works if the screen that raised it has closed.
    MessageBox::Instance()
        .ShowMessageBox(LanguageManager::GetString("TITLE_" + shortage, LanguageCategory::Commons),
                        LanguageManager::GetString("DES_" + shortage, LanguageCategory::Commons))
        .SetEvent({&World::Current(), [page] { ShopV2Dialog::TurnTo(page); }}, {});
}

/// The shop when it is the top dialog, so that what it is asked to show is seen at once.
ShopV2Dialog* ShopOnTop() {
    const auto& open = GameManager::Instance().OpenDialogs();
    return open.isEmpty() ? nullptr : qobject_cast<ShopV2Dialog*>(open.last().data());
}

}  // namespace

void ShopV2ScrollTabContent::OnEnable() {
    // A page that was never initialised has nothing to refresh. Later enablings parse again, so
    // that amounts which depend on the player's state are brought up to date.
    if (IsInited()) ParseData();
}

void ShopV2ScrollTab::InitTab(int index) {
    // An index without a page, or a page of another class, simply goes on to the base call without
    // callbacks.
    if (auto* page = qobject_cast<ShopV2ScrollTabContent*>(contents.value(index))) {
        // Both callbacks are set before the base call, so that they are ready if the page begins
        // to fill there: the box page copies OnShowMyTab into its cards.
        page->OnNotEnought = {this, [=, this] { Complain(ShopV2TabId(index)); }};
        page->OnShowMyTab = {this, [=, this] { OnShowMyTab(index); }};
    }
    ScrollTab::InitTab(index);
}

void ShopV2ScrollTab::OnShowMyTab(int index) {
    // The last page is longer than the view: a player who is already inside it stays where they are.
    const bool insideLastPage =
        ShopV2TabId(index) == ShopV2TabId::CUSTOMIZE && scroll->Offset() >= contents[index]->y();
    if (index != CurrentIndex())
        ChangeTab(index);
    else if (!insideLastPage)
        MovePosIndex(index);
}

void ShopV2ScrollTab::Complain(ShopV2TabId page) {
    // What is short depends on the page: CASH and PACKAGE report a failed purchase, COIN and BOX
    // lead to cash, and the rest, CARD and CUSTOMIZE, lead to coins. A new page id would fall into
    // the last group.
    if (page == ShopV2TabId::CASH || page == ShopV2TabId::PACKAGE)
        ShopV2Dialog::ShowErrorPurchare();
    else if (page == ShopV2TabId::COIN || page == ShopV2TabId::BOX)
        ShopV2Dialog::ShowMoreCash();
    else
        ShopV2Dialog::ShowMoreCoin();
}

ShopV2Dialog* ShopV2Dialog::Open(std::optional<ShopV2TabId> page) {
    ShopV2Dialog* shop = ShopOnTop();
    if (!shop) shop = GameManager::Instance().OnShowDialog<ShopV2Dialog>();
    // The dialog may fail to appear, so the pointer is tested before use, and callers may get null
    // back.
    if (shop && page) shop->OnShowTab(*page);
    return shop;
}

void ShopV2Dialog::TurnTo(ShopV2TabId page) {
    if (ShopV2Dialog* shop = ShopOnTop())
        shop->tab->ChangeTab(int(page));
    else
        Open(page);
}

void ShopV2Dialog::ShowMoreCash() {
    OfferPage("NOTENOUGHCASH", ShopV2TabId::CASH);
}
void ShopV2Dialog::ShowMoreCoin() {
    OfferPage("NOTENOUGHCOIN", ShopV2TabId::COIN);
}
void ShopV2Dialog::ShowErrorPurchare() {
    LanguageManager::ShowCommonError(LanguageManager::GetString("DES_PURCHASEERROR", LanguageCategory::Commons));
}

void ShopV2Dialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    tab->Init();
}

void ShopV2Dialog::OnShowTab(ShopV2TabId page) {
    constexpr float kAfterOpening = 0.2f;
    // Waits a moment after opening, then measures, changes tab and moves, in that order. The
    // explicit move brings the page into position even when it was already the current tab.
    Sequence(tab).AppendInterval(kAfterOpening).AppendCallback([this, page] {
        tab->CaculSizeScrollRect();
        tab->ChangeTab(int(page));
        tab->MovePosIndex(int(page));
    });
}

void ShopV2Dialog::ClickCloseDialog() {
    if (previewSticker->IsActive())
        previewSticker->OnClickHideBubble();
    else if (previewTable->IsActive())
        previewTable->OnClickHideBubble();
    // Runs whether or not a preview was folded, so one press folds the preview and closes the shop
    // as well.
    BaseDialog::ClickCloseDialog();
}

void ShopV2Dialog::AnimationShow() {
    // The slide takes half as long as the fade: at a transitionTime of 0.4 the panel arrives after
    // 0.2 seconds. OnCompleteShow therefore hangs on the fade, which ends last.
    Tween::LocalMoveY(panel, 0, transitionTime / 2).From(kBelowTheScreen).Ease(QEasingCurve::InOutCubic);
    Tween::Fade(this, 1, transitionTime)
        .From(0)
        .Ease(QEasingCurve::InOutCubic)
        .Id(panel)
        .OnComplete(this, &ShopV2Dialog::OnCompleteShow);
    SoundManager::Instance().Play("snd_PanelIn");
}

void ShopV2Dialog::AnimationHide() {
    Tween::LocalMoveY(panel, kBelowTheScreen, transitionTime)
        .Ease(QEasingCurve::InOutCubic)
        .OnComplete(this, &ShopV2Dialog::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Ease(QEasingCurve::InOutCubic).Id(panel);
    SoundManager::Instance().Play("snd_PanelIn");
}

void ShopV2Dialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    tab->CaculSizeScrollRect();
    tab->MovePosIndex(tab->CurrentIndex());
}
