#pragma once

#include "cues/widgets/ui_card_cue.h"
#include "platform/ui/label.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"

/// A bar of ten cells, which grows by cells that drop into place, each with a small bang.
class BatteryChanger : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int divide = 10;
    /// Where more falling cells and bangs are copied from, when every one in place is in use.
    static constexpr auto kCellPath = "GUI/Dialogs/ShopCue/BatteryCell";
    static constexpr auto kBangPath = "GUI/Dialogs/ShopCue/BatteryBang";

    WIRED(Picture, img)
    /// The first falling cell and the first bang; copies of theirs join them under the same parent.
    WIRED(Node, cell)
    WIRED(Particles, bang)
    TUNED(bool, mute, false)

    void Init(int currentCells);
    /// Grows to `newSize` cells, `delay` seconds from now.
    void FillTo(int newSize, float delay);
    const std::vector<Node*>& Cells() const { return cells_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Grow();
    void DropCell(int index, float delay);
    void Land(Node* falling, int index);
    Node* TakeCell();
    Particles* TakeBang();

    std::vector<Node*> cells_;
    std::vector<Particles*> bangs_;
    int currentCell_ = 0;
    int newSize_ = 0;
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
    /// Ends a show at once, as it would have ended, with the pieces full again for the next.
    void Settle();
    /// Stops a show where it stands, and puts its lights out.
    void Halt();
    /// The show from the light on the pieces to the grown bars; the pieces and the arrow are left to the caller.
    Sequence Celebrate(int newLevel, const Cells& cells);

private:
    Tween LightCard();
    Tween TurnLevel(int newLevel);
    Tween GrowBars(const Cells& cells);
};
