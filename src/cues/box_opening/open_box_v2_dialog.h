#pragma once

#include "cues/box_opening/gift_box.h"
#include "cues/box_opening/gift_item_v2.h"
#include "cues/box_opening/open_box_stats_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "shell/dialogs/base_dialog.h"

/// Opens a box card by card, granting each as it lands, and ends on a grid of them all. Given a pack that has been
/// granted already, it shows only the grid.
class OpenBoxV2Dialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    using Pack = GiftManager::GiftItemPack;
    enum class BoxOpeningPhase { None, BoxStartedJump, CardStartedFly, CardFlyCompleted };
    static constexpr auto kPath = "GUI/Dialogs/OpenBoxV2/OpenBoxV2";

    WIRED(Node, goGroupAnimation)
    WIRED(GiftBox, box)
    /// Where a card lands.
    WIRED(Node, transLand)
    WIRED(OpenBoxStatsPanel, statPanel)
    WIRED(Node, txtTapContinue)
    WIRED(Node, goBtnsVideo)
    WIRED(Button, btnReject)
    WIRED(Node, goGroupResult)
    WIRED(LayoutGroup, transContainer)
    WIRED(Node, goBtnClaim)
    WIRED(Node, goBtnCoinX2)

    std::variant<std::monostate, BoosterType, Pack> data;

    /// Spends one of the player's boxes and opens it; null when there is none. It is given back if it cannot be opened.
    static OpenBoxV2Dialog* SpendAndOpen(BoosterType type);

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void OnClickStep();
    Q_INVOKABLE void OnClickWatchVideo();
    Q_INVOKABLE void OnClickRejectVideo();
    Q_INVOKABLE void OnClickClaim();
    Q_INVOKABLE void OnClickCoinX2();

protected:
    void AnimationShow() override;
    void OnCompleteShow() override;
    void AnimationHide() override;
    void OnCompleteHide() override;

private:
    void Clear();
    Routine WaitingProcessBox();
    void GiveUp(const QString& title, const QString& text);
    void OpenBox();
    void OnShowACard();
    void FastForwardOpenBox();
    GiftItemV2* PrepareCard();
    QVector2D LandingOf(size_t index) const;
    void OnShowCardCompleted();
    void OnCurrentItemHiding();
    bool IsGated(size_t index) const { return pack_->isWatchVideo && index + 1 == pack_->datas.size(); }
    void InviteTap();
    void RequestVideoButton();
    void OnVideoRewardClosed(bool success);
    /// False when there was no card waiting for its video.
    bool CloseVideoButtons(bool watched);
    void ShowResult();
    void OnVideoCoinX2Closed(bool success);
    GiftItemV2* MakeAnItem(Node* parent);
    bool WantsRating() const;

    BoxOpeningPhase phase_ = BoxOpeningPhase::None;
    BoosterType boxType_ = BoosterType::NONE;
    std::optional<Pack> pack_;
    /// Of the next item to show.
    size_t index_ = 0;
    std::vector<GiftItemV2*> items_;
    std::vector<GiftItemV2*> itemsCoin_;
    GiftItemV2* itemCurrent_ = nullptr;
    bool isWatchedVideo_ = false;
    bool boxWasSpent_ = false;
};
