#pragma once

#include "platform/ui/label.h"
#include "shell/dialogs/base_dialog.h"

/// Asks the player to rate the game.
class RateDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Rates/RateDialogs";

    WIRED(Label, txtTitle)

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void ClickRate();
    Q_INVOKABLE void ClickLater() { ClickCloseDialog(); }
};

/// Asks the player to accept the terms of service.
class TermServiceDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Settings/TermServiceDialog";

    void OnShow(Callback<> callback) override;
    void ParseEventAccept(Callback<> callback) { callbackAccept_ = std::move(callback); }
    Q_INVOKABLE void OnClickAccept();

private:
    Callback<> callbackAccept_;
};

/// A piece of news with a link.
class NewsDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/News/NewsDialogs";

    struct NewsConfig {
        QString url;
    };

    void ParseNews(NewsConfig config) { config_ = std::move(config); }
    Q_INVOKABLE void ClickPlay();

private:
    std::optional<NewsConfig> config_;
};
