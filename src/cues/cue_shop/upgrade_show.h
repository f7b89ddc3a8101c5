#pragma once

#include "cues/widgets/ui_card_cue.h"
#include "platform/ui/label.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"

/// A bar of ten cells, which grows by cells that drop into place.
class BatteryChanger : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int divide = 10;

    WIRED(Picture, img)
    WIRED(Node, cell)
    WIRED(Particles, bang)
    TUNED(bool, mute, false)

    void Init(int cells);
    void FillTo(int newSize, float delay);

private:
    Tween DropCell(int index);

    int currentCell_ = 0;
};

/// The celebration of an upgrade: the cards drain into the cue's card, its level turns over, and its bars grow.
class UpgradeShow : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    using Cells = std::array<int, 4>;
    /// Seconds until the last bar has grown.
    static constexpr float kLength = 5.5f;

    WIRED(UICardCue, cardCue)
    WIRED(Picture, imgFillUp)
    WIRED(Label, txtPieces)
    WIRED(Node, imgArrowUp)
    WIRED(Label, txtLevel)
    WIRED(Node, pnStat)
    WIRED_LIST(BatteryChanger, batteries)
    WIRED(Particles, goLightFill)
    /// The glow as the card starts to light up, and the burst as it jumps.
    WIRED(Particles, goLightLightCard)
    WIRED(Particles, goHeavyLightCard)
    WIRED(Particles, goLightText)
    WIRED(Particles, goLightPanel)

    /// Stops a show under way, and shows the cue as it was.
    void Prepare(int level, const Cells& cells);
    /// The pieces drain into the card, and the arrow fades as the card jumps.
    void Play(int newLevel, const Cells& cells);
    /// The show from the light on the pieces to the grown bars; the pieces and the arrow are left to the caller.
    Sequence Celebrate(int newLevel, const Cells& cells);

private:
    Tween LightCard();
    Tween TurnLevel(int newLevel);
    Tween GrowBars(const Cells& cells);
};
