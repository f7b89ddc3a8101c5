/*
 * Runs each effect from frame time or a looping tween. The number moves in `Update` and is written
 * in `LateUpdate`, the colour swings back and forth, and the pulse lives from enable to disable.
 */
#include "shell/widgets/ui_effects.h"

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"

void NumericalEffect::Pattern() {
    m_Text->SetText(Format(m_Pattern.isEmpty() ? "{0}" : m_Pattern, int(shown_)));
}

void NumericalEffect::Update() {
    // At speed 100 a frame of 0.1 s moves 0 towards 250 by 10; `abs` keeps the clamp's lower bound
    // from exceeding its upper one.
    const float step = std::abs(Clock::DeltaTime() * m_RollSpeed);
    shown_ = std::clamp(float(value), shown_ - step, shown_ + step);
}

void ImageTwinkle::Update() {
    // Without a positive time the colour flips every frame.
    const float progress = m_Time > 0 ? std::min(elapsed_ / m_Time, 1.0f) : 1;
    const auto blend = [&](float (QColor::*channel)() const) {
        return std::lerp((c1.*channel)(), (c2.*channel)(), inverse_ ? 1 - progress : progress);
    };
    m_Image->SetColor(
        QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF), blend(&QColor::alphaF)));
    elapsed_ += Clock::DeltaTime();
    if (elapsed_ < m_Time) return;
    elapsed_ = 0;
    inverse_ = !inverse_;
}

void Flashing::OnEnable() {
    graphic->SetAlpha(startAlpha);
    Sequence(this)
        .Append(Tween::Fade(graphic, endAlpha, cycleTime / 2))
        .Append(Tween::Fade(graphic, startAlpha, cycleTime / 2))
        .Loops(Tween::kForever);
}

void Flashing::OnDisable() {
    Tween::Kill(this);
}
