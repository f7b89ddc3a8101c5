/*
 * Lays a row of dots from start to end and colours them with three shifted sine waves. MakeLine
 * replaces the dots of an earlier line.
 */
#include "table/controls/line_dash_dot_sprs.h"

#include <numbers>

#include "platform/engine/world.h"
#include "platform/physics/camera.h"
#include "shell/utilities/math_tools.h"

namespace {

constexpr auto kDotTemplate = "Table/HintDot";
constexpr float kThirdOfATurn = 2 * std::numbers::pi_v<float> / 3;
constexpr float kWaveLift = 0.4f;

}  // namespace

void LineDashDotSprs::MakeLine(QVector3D start, QVector3D end) {
    SetPosition(start);
    DestroyChildren();
    // A distance of 1.1 at 0.25 gives 4.4, rounded to 4 gaps and 5 dots; the step is then
    // stretched so that the last dot meets the end.
    const int gaps = int(std::lrint(MathTools::DistanceBetween(start, end) / distanceDot));
    const QVector2D step = Camera::Main().Project(end - start) / float(std::max(gaps, 1));
    for (int index = 0; index <= gaps; ++index) {
        if (Node* dot = World::Instantiate(kDotTemplate, this)) dot->SetLocalPosition(step * float(index));
    }
}

void LineDashDotSprs::Paint(DoubleChannelSprite& dot, int index, int, float seconds) const {
    const float phase = colorByOrderIntensity * float(index) + colorByTimeIntensity * seconds;
    // At phase 0 the channels are 0.4, 1 (clamped from 1.27) and 0 (from -0.47).
    const auto wave = [phase](float thirds) {
        return std::clamp(std::sin(phase + thirds * kThirdOfATurn) + kWaveLift, 0.f, 1.f);
    };
    dot.channelA->SetColor(QColor::fromRgbF(wave(0), wave(1), wave(2)));
}
