#pragma once

#include <array>

#include "platform/engine/random.h"
#include "platform/ui/label.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"
#include "player_data/commodities/booster_commodity.h"
#include "progression/common/reward_widgets.h"
#include "shell/dialogs/base_dialog.h"

/// Pays the ladder's current step and moves on to the next. A box opens at once; anything else flies from `from`. A box
/// the game closed on before its screen opened waits among the player's goods and opens with the ladder's next show.
void PayVideoStep(const Node* from);

/// One step of the ladder: what it pays, whether it is collected, and the show of collecting it.
class VideoBonusItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The card, which swells when collected and stays dimmed after.
    WIRED(Node, canReward)
    /// What bobs while the step waits to be collected.
    WIRED(Node, anim)
    WIRED(Picture, imgReward)
    /// Left as the template has it when the step pays several rewards.
    WIRED(Label, txtValue)
    WIRED(Particles, tranPar)
    /// The template shows its collected and waiting parts, and the current step's marker, by these.
    OBSERVED(bool, collected, Collected, false)
    OBSERVED(bool, current, Current, false)

    void ParseReward(const std::vector<BoosterCommodity>& rewards, bool onCollected, bool onCurrent);
    void OnCollected(bool isCollected);
    void OnCurrent(bool isCurrent) { SetCurrent(isCurrent); }
    void OnAnimShow();
    /// Pays the step's goods at once, and shows them flying after a swell of its card, when its box screen opens.
    /// `callback` runs once the step shows as collected: with goods as they fly, with a box when its screen has closed.
    void OnCollect(Callback<> callback);

protected:
    void OnEnable() override;
    /// A step being collected as its dialog closes or the game quits turns collected and opens its box at once.
    void OnDisable() override { show_.Settle(); }

private:
    void OnCollectReward(const Callback<>& callback);
    void ShowCollected(const Callback<>& callback);

    std::vector<BoosterCommodity> rewards_;
    /// The flight of the goods already paid, and the screen of a box.
    PendingPrize show_;
};

/// The box at the end of the ladder: locked, with a glimpse of one gift after another, until the last step is reached.
class VideoBonusBoxAdsItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, tranOpen)
    WIRED(Node, tranLock)
    WIRED(Node, tranBubble)
    /// The glowing gift in the bubble.
    WIRED(Node, canGift)
    WIRED(Picture, imgGift)
    /// The gifts it shows by turns, one picked at random each time.
    TUNED(QStringList, sprGifts, {})

    static constexpr float kGiftFade = 0.2f;
    static constexpr float kGiftHold = 5;

    void SetOpened(bool opened);

protected:
    void OnDisable() override { Tween::Kill(canGift); }

private:
    void PlayGifts();

    bool opened_ = false;
    /// The gifts are drawn apart from the game's chances, so that a box left on screen changes no match of a seed.
    Random glimpses_{0x61f7};
};

/// The right end of the ladder: its final box and the time until the day's ladder starts over.
class VideoBonusRightItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(VideoBonusBoxAdsItem, boxFinal)
    WIRED(Label, txtTimeReset)

    void OnCollect(bool opened) { boxFinal->SetOpened(opened); }
    void SetResetTime(const QString& text) { txtTimeReset->SetText(text); }
};

/// The day's ladder of rewards, each for one video.
class VideoBonusDialogV2 : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/FreeCoins/VideoBonusDialogsV2";

    /// Where the centre of the strip stands in its window, counted in the reading direction: at rest, and after
    /// reaching each step, so that the current one is in sight.
    static constexpr float kStripAtRest = 164.55f;
    static constexpr std::array posTranRewards{333.0f,  333.0f,  333.0f,  112.0f, -109.0f,
                                               -333.0f, -333.0f, -333.0f, -333.0f};
    /// How much of the bar under the strip is filled on reaching each step.
    static constexpr std::array fillAmountProgress{0.06f, 0.19f, 0.30f, 0.44f, 0.55f, 0.68f, 0.81f, 0.93f, 1.0f};

    /// The strip that slides, holding one `VideoBonusItem` for each step that a ladder can have, and the bar.
    WIRED(Node, tranRewards)
    WIRED(VideoBonusRightItem, rightItem)
    WIRED(Picture, imgFillBar)
    WIRED(Node, btWatch)
    WIRED(Node, tranWait)
    WIRED(Label, txtWait)
    WIRED(Label, txtTimeWait)

    void OnShow(Callback<> callback) override;
    void OnCloseDialog() override;
    Q_INVOKABLE void OnClickWatch();

protected:
    void OnEnable() override;
    void AnimationShow() override;
    void AnimationHide() override;
    void Update() override;

private:
    void ParseData();
    void PlayShowAnimation(int reached);
    void DoneWatchAds(bool done);
    void CollectCurrentStep();
    void PlayBarAnimation();
    void ShowCompleted();
    std::vector<VideoBonusItem*> Items() const { return FindAll<VideoBonusItem>(tranRewards); }
    VideoBonusItem* ItemAt(int step) const;

    bool isClickReward_ = false;
};
