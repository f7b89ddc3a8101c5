/*
 * Turns a downward pull into a shot. Dragging moves the value between 0 and 1 and notes the turn;
 * letting go compares the value with the threshold in force, and a pull that passes plays the
 * strike, whose completion asks the rule to fire. Input is ignored while the strike plays.
 */
#include "table/controls/fire_slider.h"

#include "match/rules/pool_rule.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/scene/pool_game.h"

namespace {

/// Canvas units of the button that stay in the slot at a full pull.
constexpr float kTravelMargin = 10;
constexpr float kStrikeSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.5f;

// The pulls that a release must exceed: any shot, the first lesson's shot, a newcomer's break.
constexpr float kLeastPull = 0.02f;
constexpr float kLessonPull = 0.5f;
constexpr float kBreakPull = 0.9f;

struct SliderEvents {
    Event<float> onValueChange;
};

}  // namespace

Event<float>& FireSlider::OnSliderValueChange() {
    return World::Local<SliderEvents>().onValueChange;
}

void FireSlider::Show(bool isShow) {
    // With no turn noted, the end of a drag that outlives the hiding is ignored.
    dragTurn_ = -1;
    SidePanel::Show(isShow);
    if (isShow) return;
    SetValue(0);
    FadeOutLine();
}

void FireSlider::OnTutorial(bool isOn) {
    panelTutorial->SetActive(isOn);
}

float FireSlider::Travel() const {
    return sliderButton->Size().y() - kTravelMargin;
}

void FireSlider::SetValue(float value) {
    // Listeners hear of real changes only; after a strike value_ is already 0, so hiding raises
    // nothing.
    if (value == value_) return;
    value_ = value;
    sliderButton->SetLocalY(-value * Travel());
    OnSliderValueChange()(value);
}

void FireSlider::OnDrag(const Pointer& pointer) {
    const PoolRule* rule = PoolGame::Rule();
    if (!rule || !IsShown() || strike_.IsPlaying()) return;
    dragTurn_ = rule->TurnIndex();
    // Dragging down gives a negative y, which raises the value: with a travel of 200, a delta of
    // -50 adds 0.25.
    SetValue(std::clamp(value_ - pointer.delta.y() / Travel(), 0.f, 1.f));
}

void FireSlider::OnEndDrag(const Pointer&) {
    if (dragTurn_ < 0 || strike_.IsPlaying()) return;
    if (!isCheckedFullForce_ && TutorialDatas::TUTORIAL_PHASE() == TutorialDatas::TUT_PHASE_TABLE) {
        HandleDragEndFirstTutorial();
    } else if (!isCheckedFullForce_ && CheckInstructOtherTutorial()) {
        HandleDragEndOtherTutorial();
    } else if (value_ > kLeastPull) {
        Strike();
    }
}

// Not a pure query: on any turn index but 1 it sets isCheckedFullForce_, and later releases then
// skip both lessons.
bool FireSlider::CheckInstructOtherTutorial() {
    const PoolRule& rule = *PoolGame::Rule();
    if (!rule.AsksForFullBreak()) return false;
    isCheckedFullForce_ = rule.TurnIndex() != 1;
    return !isCheckedFullForce_;
}

// A pull of 0.4 strikes nothing here and value_ stays 0.4, so the next drag goes on from there.
void FireSlider::HandleDragEndFirstTutorial() {
    if (value_ > kLessonPull) return AcceptTaughtStrike();
    AskForMorePower("TUTORIALV2_STEP_FULLSTRIKE");
}

void FireSlider::HandleDragEndOtherTutorial() {
    if (value_ > kBreakPull) return AcceptTaughtStrike();
    AskForMorePower("TUTORIALV2_STEP_REQFULLSTRIKE");
    // Without this, each further short pull would start another endless blink on the same line.
    Tween::Kill(imgLine);
    Tween::Fade(imgLine, 1, kBlinkSeconds).From(0.f).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void FireSlider::AskForMorePower(const QString& key) {
    TutorialContentDialog::Say(key, WorldPosition() * kWorldUnit + QVector2D(320, -210));
}

void FireSlider::AcceptTaughtStrike() {
    PoolGame::Rule()->StopPausingGameTutoral();
    TutorialContentDialog::Dismiss();
    isCheckedFullForce_ = true;
    FadeOutLine();
    Strike();
}

void FireSlider::Strike() {
    // Clears value_ without SetValue, so no 0 is announced: the grip and the drawn cue stay pulled
    // back, and the animations start from there.
    CueAnimationFire(std::exchange(value_, 0.f), dragTurn_);
}

void FireSlider::CueAnimationFire(float strength, int turn) {
    CueAndGuidelines::Instance().Fire(kStrikeSeconds);
    // Takes as long as the cue's thrust, so that the grip and the cue come home together.
    strike_ = Tween::LocalMoveY(sliderButton, 0, kStrikeSeconds).Ease(QEasingCurve::Linear);
    strike_.OnComplete(this, [this, strength, turn] {
        PoolRule* rule = PoolGame::Rule();
        // A turn that ended while the cue went forward, as at time-up, strikes nothing and leaves the slider to the
        // next.
        if (!rule || rule->TurnIndex() != turn) return;
        rule->FireBall(turn, strength);
        Show(false);
    });
}

void FireSlider::FadeOutLine() {
    Tween::Kill(imgLine);
    Tween::Fade(imgLine, 0, kBlinkSeconds);
}
