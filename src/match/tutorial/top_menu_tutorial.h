#pragma once

#include "match/hud/top_menu.h"
#include "match/players/pool_player.h"

/// The only seat of a lesson. Its controls stay away until the cue points the right way.
class TutorialPlayer : public PoolPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    void BeginTurn(int turnIndex, float time, float totalTime) override;
};

/// The HUD of a lesson: a line of instruction, and a hand that can swing the cue.
class TopMenuTutorial : public TopMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, panelHand)
    WIRED(Label, txtDesctiption)

    /// Moves the hand up and down, with the cue following it, until `DragCue`.
    void InstructionDragCue();
    void DragCue();
    void SetDesctiption(const QString& text) { txtDesctiption->SetText(text); }
    void Clear() { panelHand->SetActive(false); }

private:
    /// `point` is a screen point.
    static void MoveCueToPoint(QVector2D point);
};
