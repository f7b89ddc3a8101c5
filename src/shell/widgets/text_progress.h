#pragma once

#include "platform/ui/label.h"
#include "platform/ui/picture.h"

/// A bar with an optional text.
class TextProgress : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_OPTIONAL(Label, txtMessage)
    WIRED(Picture, imgProgress)

    virtual void ParseData(float current, float total, const QString& message);
    /// An empty message hides the text.
    void SetMessage(const QString& message);
    virtual void SetProgress(float current, float total) { SetFill(total > 0 ? current / total : 1); }
    virtual void SetFill(float fill);
    /// No text and a full bar.
    virtual void Clear() { ParseData(1, 1, {}); }
};
