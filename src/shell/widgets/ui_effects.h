#pragma once

#include "platform/ui/label.h"

// Small effects that work by themselves, from the values their template gives them.

/// Rolls the number on a label towards `value`, and lets nobody else write there.
class NumericalEffect : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, m_Text)
    TUNED(int, value, 0)
    /// A text with the placeholder {0}; empty for the bare number.
    TUNED(QString, m_Pattern, {})
    /// Units a second.
    TUNED(float, m_RollSpeed, 100)

    void Pattern();

protected:
    void Awake() override { Pattern(); }
    void Update() override;
    void LateUpdate() override { Pattern(); }

private:
    float shown_ = 0;
};

/// Swings a graphic's colour between two colours.
class ImageTwinkle : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Graphic, m_Image)
    TUNED(QColor, c1, Qt::white)
    TUNED(QColor, c2, Qt::white)
    /// Seconds from one colour to the other.
    TUNED(float, m_Time, 0.5f)

protected:
    void Update() override;

private:
    float elapsed_ = 0;
    bool inverse_ = false;
};

/// Pulses a node's opacity.
class Flashing : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, graphic)
    TUNED(float, startAlpha, 1)
    TUNED(float, endAlpha, 0.3f)
    TUNED(float, cycleTime, 1)

protected:
    void OnEnable() override;
    void OnDisable() override;
};
