#pragma once

#include "platform/ui/label.h"
#include "shell/core/mono_singleton.h"

/// The toast. Texts that arrive while it shows wait, and come out newest first. It stands clear of the open dialogs,
/// and waits while they leave it no room.
class TextArea : public MonoSingleton<TextArea> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/Common/TextArea";

    WIRED(Node, panel)
    WIRED(Label, m_Text)

    void ShowMessage(const QString& text);

private:
    void Init() override;
    void Show(const QString& text);
    void ShowNext();
    void StandAside();
    /// Where the panel stands, in canvas units.
    QRectF PanelRect() const;

    QStringList messages_;
    bool isComplete_ = true;
};
