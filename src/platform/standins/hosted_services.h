#pragma once

#include <QString>
#include <optional>

#include "platform/engine/event.h"

/// Stands in for a hosted back end's remote configuration, accounts and database. Nothing leaves the machine: the
/// configuration comes from the settings and the documents lie in the data folder. Answers come in a later frame.
class HostedServices {
public:
    static HostedServices& Instance();

    /// Whether the services can work; these need only a data folder that they may write to.
    void CheckDependencies(Callback<bool> done);

    void FetchConfig(Callback<bool> done);
    QString ConfigValue(const QString& key) const;

    /// Any token signs in the one user that this device has.
    void SignInWithFacebook(const QString& accessToken, Callback<bool> done);
    void SignOut() { SetUser({}); }
    /// Empty when nobody is signed in.
    const QString& UserId() const { return userId_; }
    void FetchIdToken(Callback<std::optional<QString>> done);

    /// Answers with nothing when there is no such document.
    void ReadDocument(const QString& path, Callback<std::optional<QString>> done);
    void WriteDocument(const QString& path, const QString& json, Callback<bool> done);

    Event<> onAuthStateChanged;
    Event<> onIdTokenChanged;

private:
    void SetUser(const QString& userId);

    QString userId_;
};
