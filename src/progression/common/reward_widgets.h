#pragma once

#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "player_data/widgets/i_booster.h"
#include "shell/home/base_icon.h"
#include "shell/widgets/text_currency.h"

// What the screens that hand out rewards share.

/// Seconds between the pictures of a reward that flies to the home screen's bars.
inline constexpr float kRewardFlightGap = 0.13f;

/// Makes a node swell by `strength` and wobble back to its size, about `vibrato` swings a second.
Tween PunchScale(Node* node, float strength, float seconds, int vibrato);
/// Shakes a node by up to `strength` canvas units from its place, and settles it back there.
Tween PunchPosition(Node* node, QVector2D strength, float seconds, int vibrato);

/// Shows a rewarded video, and runs `onWatched` if it is watched to its end.
void AfterVideo(const QString& placement, const Callback<>& onWatched);

/// A prize that is decided but still being shown. It is granted once: when settled, or at the latest on quitting.
class PendingPrize {
public:
    /// The owner of `grant` must own this object too.
    void Hold(Callback<> grant);
    void Settle() { grant_.RunOnce(); }

private:
    Callback<> grant_;
    bool watchesQuit_ = false;
};

/// A banner that slides in with a prize, counts it up and waits for the player to collect it.
class CollectPanel : public Node {
    Q_OBJECT
    QML_ANONYMOUS
public:
    WIRED(Node, banner)
    WIRED(IBooster, booster)
    WIRED(TextCurrency, txtValue)
    WIRED(Button, btCollect)
    WIRED(Node, fxMutiple)
    WIRED(Node, fxCollect)

    Q_INVOKABLE void OnClickCollect();

protected:
    void Open(const BoosterCommodity& prize, Callback<> callback);
    void OfferCollect();
    /// Puts out the effects and takes the button away, as the panel comes and as it goes.
    virtual void Rest();

private:
    Callback<> callBack_;
};

/// A home icon whose dot counts the rewards that wait.
class CountingIcon : public NotiIcon {
    Q_OBJECT
    QML_ANONYMOUS
public:
    WIRED(Label, txtValue)

    void OnChangeValue(int count);
};
