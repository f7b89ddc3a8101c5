#pragma once

#include <QVector3D>
#include <optional>

#include "platform/engine/tween.h"
#include "platform/ui/picture.h"
#include "shell/core/mono_singleton.h"
#include "table/cue/guide_line.h"

struct CueStats;

/// The aiming overlay: the cue's picture, the line to the ghost ball, and the paths of both balls after the contact.
class CueAndGuidelines : public MonoSingleton<CueAndGuidelines, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The path of an aimed ball: its centre, and the unit vector along which it will leave.
    struct BallPath {
        QVector3D from;
        QVector3D direction;
    };

    WIRED(Node, panel)
    WIRED(GuideLine, aimLine)
    WIRED(GuideLine, cueBallLine)
    WIRED(GuideLine, targetBallLine)
    WIRED(Node, ghostBall)
    WIRED(Node, forbiddenMark)
    /// Stands on the cue ball while the cue is not pulled back; its right axis is the aim.
    WIRED(Node, cueNode)
    WIRED(Picture, imgCue)
    /// Canvas units by which a full pull draws the cue back.
    TUNED(float, cuePullStrength, 110)

    void ShowLine(bool isOn);
    /// Takes the picture and the guide length of the cue in play; null for the plain cue.
    void ChangeCue(const CueStats* stats);
    /// The length that the two paths share, in canvas units.
    float GuideLength() const;

    /// Lays the overlay out for a cue ball that will make contact with its centre at `ghost`.
    void GuidePointerAt(QVector3D ghost, std::optional<BallPath> path);
    /// The aim on the screen, as a unit vector.
    QVector2D GetPointerDirection() const;
    void Forbidden();
    void Allow();

    /// Draws the cue back by `pull`; 1 is a fully pulled slider.
    void SetCueOffset(float pull);
    /// Hides the lines, sends the cue onto the ball in `time` seconds and then fades it away.
    void Fire(float time);

protected:
    void Init() override;

private:
    void AdjustingChange(float value);
    void RoundBegin();
    void SetFade(float alpha);
    void LayPaths(QVector2D ghost, const BallPath& path);
    void ShowPaths(bool shown);
    void SetForbidden(bool forbidden);
    void PlaceCue();

    QVector2D pivot_;
    float cueOffset_ = 0;
    float aimLength_ = 0;
    bool forbidden_ = false;
    Sprite plainCue_;
};
