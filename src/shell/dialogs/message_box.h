#pragma once

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/core/mono_singleton.h"

/// The modal box for notices and questions, above all dialogs. Its calls chain:
///
///     MessageBox::Instance().ShowMessageBox(title, question).SetEvent({this, &Rule::Leave}, {}).SetButtonYes(leave);
class MessageBox : public MonoSingleton<MessageBox> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/Common/MessageBox";

    WIRED(Node, canvasGroup)
    WIRED(Node, panel)
    WIRED(Label, txtTitle)
    WIRED(Label, txtContent)
    WIRED(Label, txtOk)
    WIRED(Label, txtYes)
    WIRED(Label, txtNo)
    WIRED(Button, btnOk)
    WIRED(Button, btnLeft)
    WIRED(Button, btnRight)

    /// Opens the box with one button, the usual labels and no callbacks.
    MessageBox& ShowMessageBox(const QString& title, const QString& content);
    MessageBox& SetEvent(Callback<> callback);
    /// Shows Yes and No in place of OK.
    MessageBox& SetEvent(Callback<> callbackYes, Callback<> callbackNo);
    /// An empty text stands for the usual label.
    MessageBox& SetButtonOk(const QString& text);
    MessageBox& SetButtonYes(const QString& text);
    MessageBox& SetButtonNo(const QString& text);
    void CloseMessageBox();
    bool IsOpen() const { return open_; }

    Q_INVOKABLE void OnClickOk();
    Q_INVOKABLE void OnClickYes();
    Q_INVOKABLE void OnClickCancel();

private:
    void OnShow();
    void ShowButtons(bool twoButtons);
    void Answer(Callback<> callback);

    Callback<> callbackYes_;
    Callback<> callbackNo_;
    bool open_ = false;
};
