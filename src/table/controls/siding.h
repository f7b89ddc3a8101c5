#pragma once

#include "platform/ui/label.h"
#include "table/controls/siding_anchor.h"

/// The spin button and its panel, on which the player chooses the tip's contact point and the masse angle.
class Siding : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panel)
    /// Keeps touches off the panel while it fades.
    WIRED(Node, panelMask)
    WIRED(SidingAnchor, sidingAnchor)
    /// The same dot on the spin button.
    WIRED(SidingAnchor, buttonAnchor)
    WIRED(Label, masseText)
    /// Turns about its centre, which lies on the dial's ball.
    WIRED(Node, masseCue)
    WIRED(Node, masseIcon)

    Q_INVOKABLE void ShowSiding();
    Q_INVOKABLE void HideSiding();
    /// Puts the contact point under a screen point, or as near as the ball allows.
    Q_INVOKABLE void OnSiding(QVector2D position);
    /// Raises the cue towards a screen point.
    Q_INVOKABLE void OnCueDrag(QVector2D position);

protected:
    void Awake() override;

private:
    void FadePanel(bool isShow);
    void SetContactPoint(QVector2D offset);
    void SetMasseAngle(int angle);
    void ResetAnchorOffset();

    bool isShow_ = false;
};
