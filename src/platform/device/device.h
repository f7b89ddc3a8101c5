#pragma once

#include <QSet>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/engine/callback.h"
#include "platform/engine/event.h"

/// The machine that the game runs on: facts about it, and the few things that the game asks of it.
class Device {
public:
    /// Answers that replace the machine's own, for the tests and the workbench.
    struct Overrides {
        std::optional<bool> networkReachable;
        std::optional<QString> advertisingId;
        std::optional<QString> countryCode;
        /// In English, as `SystemLanguage` gives it.
        std::optional<QString> systemLanguage;
        QSet<QString> installedPackages;
    };

    static Device& Instance();

    QString PackageId() const;
    QString AppVersion() const;
    /// The same on every run, and of no use for recognising this machine outside the game.
    QString UniqueId() const;
    QString Name() const;
    QString Model() const;
    QString OperatingSystem() const;
    bool IsPhone() const;
    bool IsIos() const;
    QSize ScreenPixels() const;
    int MemoryMegabytes() const;
    /// In English, as "German".
    QString SystemLanguage() const;
    /// The two-letter code of the system locale's country; empty when it has none.
    QString CountryCode() const;
    QString CountryName() const;

    /// Answers later, with nothing where the system keeps no advertising identifier.
    void RequestAdvertisingId(Callback<std::optional<QString>> answer);

    /// Starts following the system's view of the network. Until then the network counts as reachable.
    void WatchNetwork();
    bool IsNetworkReachable() const;

    void Vibrate(int milliseconds);
    bool IsPackageInstalled(const QString& packageId) const;
    void CopyToClipboard(const QString& text);
    /// Opens a web or mail address. Any other kind is refused, since addresses also come from servers.
    void OpenUrl(const QString& url);

    Overrides overrides;
    /// A desktop has no motor, so a vibration goes no further than this event.
    Event<int> onVibrate;
    Event<QString> onOpenUrl;

private:
    bool watchingNetwork_ = false;
};
