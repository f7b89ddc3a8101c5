#pragma once

#include "platform/engine/tween.h"
#include "table/controls/side_panel.h"

/// The power control: pull the grip down, let go to strike.
class FireSlider : public SidePanel {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panelTutorial)
    /// Rests at its parent's centre and travels down by its own height, less a margin.
    WIRED(Node, sliderButton)
    /// Blinks while a full pull is asked for.
    WIRED(Node, imgLine)

    /// Raised with the pull, 0 to 1, whenever it changes.
    static Event<float>& OnSliderValueChange();

    /// Hiding the slider drops a pull in progress.
    void Show(bool isShow) override;
    float Value() const { return value_; }
    /// Plays the strike and then asks the rule to fire for `turn`.
    void CueAnimationFire(float strength, int turn);
    /// Shows or hides the hand that demonstrates the pull.
    void OnTutorial(bool isOn);

protected:
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    float Travel() const;
    void SetValue(float value);
    bool CheckInstructOtherTutorial();
    void HandleDragEndFirstTutorial();
    void HandleDragEndOtherTutorial();
    void AskForMorePower(const QString& key);
    void AcceptTaughtStrike();
    void Strike();
    void FadeOutLine();

    float value_ = 0;
    int dragTurn_ = -1;
    bool isCheckedFullForce_ = false;
    Tween strike_;
};
