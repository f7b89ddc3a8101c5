#pragma once

#include <QMap>

#include "platform/standins/push_messaging.h"
#include "shell/core/mono_singleton.h"

/// Starts the hosted services (analytics, remote configuration, push, accounts, database) and speaks to them.
class CFirebaseManager : public MonoSingleton<CFirebaseManager> {
public:
    /// False until the services' dependencies have been checked. Analytics calls made before then are dropped.
    bool FirebaseInitialized() const { return firebaseInitialized_; }

    void SetUserId(const QString& userId);
    void SetUserProperty(const QString& name, const QString& value);
    void LogEvent(const QString& name, const QMap<QString, QString>& parameters = {});
    void AnalyticsLevelUp(int level, const QString& character);
    void AnalyticsLogin();
    /// The one event that is sent whether or not the services are ready.
    void AnalyticsAppOpen();

    void SignInWithFacebook(const QString& accessToken, Callback<bool> callDelegate = {});
    bool IsSignIn() const;
    void LogoutWithFacebook();
    void GetUserToken();

    /// Reads the signed-in user's document. The callback receives whether there was one, and its JSON.
    void GetUserData(const QString& databaseName, Callback<bool, QString> callBack);
    void GetUserData(const QString& databaseName, const QString& uid, Callback<bool, QString> callBack);
    /// Does nothing, and never answers, when nobody is signed in.
    void SaveDatabase(const QString& databaseName, const QString& json, Callback<bool> callBack);

protected:
    void Init() override;
    void Start() override;

private:
    void OnDependenciesChecked(bool available);
    void InitAnalytics();
    void InitRemoteConfigs();
    void InitMessaging();
    void InitAuth();
    void OnMessageReceived(const PushMessage& message);
    void AuthStateChanged();
    void IdTokenChanged();

    QString userId_;
    bool fetchingToken_ = false;
    bool firebaseInitialized_ = false;
};
