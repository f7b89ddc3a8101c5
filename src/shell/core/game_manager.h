#pragma once

#include <QHash>
#include <QRectF>
#include <optional>

#include "shell/core/base_scene.h"
#include "shell/core/mono_singleton.h"
#include "shell/dialogs/base_dialog.h"

/// The application's shell: changes scenes behind a fade, opens and closes dialogs, and keeps the on-screen log.
class GameManager : public MonoSingleton<GameManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/Common/GameManager";

    /// Whether the on-screen log is drawn: the setting "showLog".
    OBSERVED(bool, isLog, IsLog, false)
    OBSERVED(QString, message, Message, {})

    /// Fades out, loads the scene, runs `callback` and fades in. A request made during a change is ignored.
    void OnLoadScene(const QString& sceneName, Callback<> callback = {});
    bool IsChangingScene() const { return changingScene_; }
    void setBaseScene(BaseScene* scene) { scene_ = scene; }
    BaseScene* GetScene() const { return scene_; }
    QString GetCurrentScene() const { return World::Current().SceneName(); }

    /// Opens the dialog of class T from its template `T::kPath`, above the others. `data` becomes its member `data`,
    /// and `callback` runs when it has opened. Null, with an error, when the template does not load.
    template <class T>
    T* OnShowDialog(decltype(T::data) data = {}, Callback<> callback = {}) {
        return OnShowDialogAt<T>(T::kPath, std::move(data), std::move(callback));
    }

    /// The same, for a class that has several templates.
    template <class T>
    T* OnShowDialogAt(const QString& path, decltype(T::data) data = {}, Callback<> callback = {}) {
        T* dialog = dynamic_cast<T*>(GetDialog(path));
        if (!dialog) return nullptr;
        dialog->data = std::move(data);
        Show(dialog, std::move(callback));
        return dialog;
    }

    /// The first open dialog of class T.
    template <class T>
    T* FindDialog() const {
        for (const QPointer<BaseDialog>& open : baseDialogs_) {
            if (T* dialog = dynamic_cast<T*>(open.data())) return dialog;
        }
        return nullptr;
    }

    template <class T>
    bool IsDialog() const {
        return FindDialog<T>() != nullptr;
    }

    /// Hides the first open dialog of class T without raising its `OnClosing`.
    template <class T>
    void CloseDialog() {
        if (T* dialog = FindDialog<T>()) OnHideDialog(dialog);
    }

    void OnHideDialog(BaseDialog* dialog);
    void CloseAllDialog();
    /// In the order in which they were shown.
    const QList<QPointer<BaseDialog>>& OpenDialogs() const { return baseDialogs_; }

    /// How far a toast must move, y-up, so that `rest`, the place in the canvas where it comes to rest, covers neither
    /// an open dialog nor the message box: nowhere when its own place is clear, else into the nearest band beside them
    /// that holds it. Nothing when no band does: the toast waits.
    std::optional<QVector2D> ClearOfDialogs(const QRectF& rest) const;
    /// Whether a toast resting at `rest`, moved `place` (y-up) from there, still covers no dialog.
    bool IsClearOfDialogs(const QRectF& rest, QVector2D place) const;
    /// `rect`, in the units of `item`, in canvas units.
    static QRectF InCanvas(const QQuickItem* item, const QRectF& rect);

    /// Appends a line to the on-screen log.
    void LogMessage(const QString& line);

    /// Raised behind the fade, shortly before the next scene loads.
    Event<> OnChangingScene;
    /// Raised as a dialog opens, so that a toast already on show can get out of its way.
    Event<> OnShowingDialog;

protected:
    void Init() override;

private:
    Routine ChangeScene(QString sceneName, Callback<> callback);
    void ForgetDialogs();
    BaseDialog* GetDialog(const QString& path);
    void Show(BaseDialog* dialog, Callback<> callback);

    QList<QPointer<BaseDialog>> baseDialogs_;
    QHash<QString, QPointer<BaseDialog>> tempDialog_;
    QPointer<BaseScene> scene_;
    bool changingScene_ = false;
};
