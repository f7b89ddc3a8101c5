#pragma once

#include "cues/boxes/gift_manager.h"
#include "cues/widgets/ui_card_cue.h"
#include "platform/ui/label.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"

/// The face of a reward's card.
class GiftItemV2Face : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(UICardCue, uiCardCue)
    WIRED(Particles, goBangLarge)
    /// For what is no cue.
    WIRED(Picture, iconExtra)
    /// Lights the icon with the card; hidden with it on a cue's card.
    WIRED(UILightUp, lightIconExtra)
    WIRED(Label, txtName)
    WIRED(Label, txtValue)

    /// Dresses the face and hides it.
    void ParseData(const GiftItemData& item);
    void Hide();
    /// Shows it with a burst and a flash; with `isFlashing` it goes on glowing.
    void AnimateShow(bool isFlashing);
    /// Slides it into the result grid.
    void FadeShow();
    void ShowDouble(const GiftItemData& item);

private:
    void ShowCommodity(const Sprite& card, const Sprite& icon, const QString& name, float iconScale);
    std::vector<UILightUp*> Lights() const;
};

/// One reward's card. It flies out of the box, turns over, grants its item as it lands, and waits for a tap.
class GiftItemV2 : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class State { None, Showing, Wait, WaitForWatch, Hiding };

    WIRED(GiftItemV2Face, face)
    WIRED(UICardCue, cardBlank)

    /// With `onRequireWatchVideo` the card grants nothing as it lands, but calls that and waits for `WatchedVideo`.
    void ParseData(const GiftItemData& gift, Callback<> onHideStart, Callback<> onRequireWatchVideo);
    /// Shows the card in the result grid after `delayShow` seconds; it grants nothing.
    void ParseDataSmall(const GiftItemData& gift, float delayShow);
    const GiftItemData& Data() const { return data_; }

    /// Between positions in interface world units.
    void Animate(QVector2D start, QVector2D end, Callback<> onShowCompleted);
    /// Lands at `end` at once, with no flight and no callback.
    void AnimateInstantly(QVector2D end);
    /// Lands at once. The flight's callback does not run.
    void FinishAnimate();
    /// Sends the card away, if it is waiting for a tap.
    void Hide();
    /// A watched card flies home and is granted; a refused one dissolves.
    void WatchedVideo(bool isSuccess);
    /// Grants the item once more.
    void DoublePrize();
    /// Puts the card away in the middle of whatever it is doing, as its dialog starts afresh. A card still in the air
    /// is granted, as it would have been on landing.
    void PutAway();

private:
    void ShowFace(bool shown);
    void OnLanded();
    void OnDisplayComplete();
    void WaitingClose();
    void AnimateToOrigin();
    void DissovleThis();
    void OnHideCompelte();

    GiftItemData data_;
    State state_ = State::None;
    Tween flight_;
    Callback<> onHideStart_;
    Callback<> onRequireWatchVideo_;
};
