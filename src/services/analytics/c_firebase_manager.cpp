/*
 * Brings up the hosted services and passes the game's calls on to them. `Start` asks for a
 * dependency check, whose answer opens the gate for analytics and then sets up analytics, remote
 * configuration, messaging and accounts in turn. `userId_` mirrors the signed-in user:
 * `AuthStateChanged` alone writes it, and `IsSignIn` reads it for the token and database methods.
 * Results come back through callbacks, so a method's return says nothing about success.
 */
#include "services/analytics/c_firebase_manager.h"

#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/standins/analytics.h"
#include "platform/standins/hosted_services.h"
#include "services/social/c_social_manager.h"

namespace {

constexpr auto kPushTopic = "TestTopic";

void LogOutcome(const QString& task, bool succeeded) {
    if (succeeded) {
        Log::Info(task + " completed");
    } else {
        Log::Error(task + " encountered an error.");
    }
}

void OnConfigFetched(bool succeeded) {
    if (!succeeded) return Log::Error("Fetch encountered an error.");
    Log::Info("Fetch completed successfully!");
    // The time is read when the answer arrives; it is not supplied by the service.
    Log::Info(Format("Remote data loaded and ready (last fetch time {0}).", Clock::UtcNow().toString(Qt::ISODate)));
    Log::Info("CONFIGS:" + HostedServices::Instance().ConfigValue("configs"));
}

}  // namespace

void CFirebaseManager::SetUserId(const QString& userId) {
    if (firebaseInitialized_) Analytics::Instance().SetUserId(userId);
}

void CFirebaseManager::SetUserProperty(const QString& name, const QString& value) {
    if (firebaseInitialized_) Analytics::Instance().SetUserProperty(name, value);
}

void CFirebaseManager::LogEvent(const QString& name, const QMap<QString, QString>& parameters) {
    if (firebaseInitialized_) Analytics::Instance().LogEvent(name, parameters);
}

void CFirebaseManager::AnalyticsLevelUp(int level, const QString& character) {
    // The level is sent as text because the parameters are a map of strings. Like the login event
    // it goes through `LogEvent`, and so through the gate.
    LogEvent("level_up", {{"level", QString::number(level)}, {"character", character}});
}

void CFirebaseManager::AnalyticsLogin() {
    Log::Info("Logging a login event.");
    LogEvent("login");
}

void CFirebaseManager::AnalyticsAppOpen() {
    Analytics::Instance().LogEvent("app_open");
}

void CFirebaseManager::SignInWithFacebook(const QString& accessToken, Callback<bool> callDelegate) {
    // An empty token ends here without calling `callDelegate`, so a caller must not count on an
    // answer.
    if (accessToken.isEmpty()) return;
    const auto finish = [callDelegate](bool succeeded) {
        LogOutcome("Sign-in", succeeded);
        callDelegate(succeeded);
    };
    HostedServices::Instance().SignInWithFacebook(accessToken, {this, finish});
}

bool CFirebaseManager::IsSignIn() const {
    return !userId_.isEmpty();
}

void CFirebaseManager::LogoutWithFacebook() {
    // Leaves `userId_` alone: `IsSignIn` stays true until the service reports the change to
    // `AuthStateChanged`.
    HostedServices::Instance().SignOut();
}

void CFirebaseManager::GetUserToken() {
    if (!IsSignIn()) return Log::Info("Not signed in, unable to get token.");
    Log::Info("Fetching user token");
    // Raised before the request, so that a token change reported meanwhile does not make
    // `IdTokenChanged` fetch a second time. Success and failure both lower it.
    fetchingToken_ = true;
    const auto finish = [this](const std::optional<QString>& token) {
        fetchingToken_ = false;
        LogOutcome("User token fetch", token.has_value());
    };
    HostedServices::Instance().FetchIdToken({this, finish});
}

void CFirebaseManager::GetUserData(const QString& databaseName, Callback<bool, QString> callBack) {
    // Answers at once, before this method returns, with false and an empty text.
    if (!IsSignIn()) return callBack(false, {});
    GetUserData(databaseName, userId_, std::move(callBack));
}

// Needs no signed-in user on this side, since the caller names the document's owner.
void CFirebaseManager::GetUserData(const QString& databaseName, const QString& uid, Callback<bool, QString> callBack) {
    // The flag tells a missing document from an empty one: no document gives false and "", an
    // empty one true and "".
    const auto finish = [callBack](const std::optional<QString>& json) {
        callBack(json.has_value(), json.value_or(""));
    };
    // The path is the database name and the user joined by a slash: "scores" and "42" give
    // "scores/42".
    HostedServices::Instance().ReadDocument(databaseName + '/' + uid, {this, finish});
}

void CFirebaseManager::SaveDatabase(const QString& databaseName, const QString& json, Callback<bool> callBack) {
    if (!IsSignIn()) return;
    const auto finish = [callBack](bool saved) {
        if (saved) {
            Log::Info("SUCCESS UPDATE DATA");
        } else {
            Log::Error("ERROR UPlOAD DATA");
        }
        callBack(saved);
    };
    HostedServices::Instance().WriteDocument(databaseName + '/' + userId_, json, {this, finish});
}

void CFirebaseManager::Init() {
    CSocialManager& social = CSocialManager::Instance();
    // Both handlers only write to the log. A Facebook login does not by itself lead to
    // `SignInWithFacebook`.
    social.OnInitFacebookCompleted.Add(this, [] { Log::Error("SocialManager_OnInitFacebookCompleted"); });
    social.OnLoginFacebookSuccessed.Add(this, [] { Log::Error("SocialManager_OnLoginFacebookCompleted"); });
}

void CFirebaseManager::Start() {
    HostedServices::Instance().CheckDependencies({this, &CFirebaseManager::OnDependenciesChecked});
}

void CFirebaseManager::OnDependenciesChecked(bool available) {
    // Set before `InitAnalytics`, whose calls would otherwise be dropped at the gate. When the
    // services are unavailable none of the steps below runs, so `userId_` stays empty and
    // `IsSignIn` false.
    firebaseInitialized_ = available;
    if (!available) return Log::Error("The hosted services are unavailable");
    InitAnalytics();
    InitRemoteConfigs();
    InitMessaging();
    InitAuth();
}

void CFirebaseManager::InitAnalytics() {
    Log::Info("Set user properties.");
    SetUserProperty("sign_up_method", "Google");
    // The analytics user is the device, not the account, so signing in or out does not change it
    // here.
    SetUserId(Device::Instance().UniqueId());
    AnalyticsLogin();
}

void CFirebaseManager::InitRemoteConfigs() {
    HostedServices::Instance().FetchConfig({this, OnConfigFetched});
}

void CFirebaseManager::InitMessaging() {
    PushMessaging& push = PushMessaging::Instance();
    // The handlers are attached before subscribing, so that a message or token that comes early
    // finds them in place.
    push.onMessage.Add(this, &CFirebaseManager::OnMessageReceived);
    push.onToken.Add(this, [](const QString&) { Log::Info("Received a registration token"); });
    push.Subscribe(kPushTopic, {this, [](bool subscribed) { LogOutcome("Topic subscription", subscribed); }});
    push.RequestPermission({this, [](bool granted) { LogOutcome("Permission request", granted); }});
    push.registersTokenAtStart = true;
}

void CFirebaseManager::InitAuth() {
    HostedServices::Instance().onAuthStateChanged.Add(this, &CFirebaseManager::AuthStateChanged);
    HostedServices::Instance().onIdTokenChanged.Add(this, &CFirebaseManager::IdTokenChanged);
    // Called once by hand, because a user may already be signed in and no change would then be
    // reported.
    AuthStateChanged();
}

void CFirebaseManager::OnMessageReceived(const PushMessage& message) {
    Log::Info(Format("Received a message: title {0}, body {1}, icon {2}, from {3}, link {4}", message.title,
                     message.body, message.icon, message.from, message.link));
    for (const auto& [key, value] : message.data.asKeyValueRange()) Log::Info(Format("  {0}: {1}", key, value));
}

void CFirebaseManager::AuthStateChanged() {
    // Stores the new user and keeps the old one, which the sign-out message still needs.
    const QString previous = std::exchange(userId_, HostedServices::Instance().UserId());
    // A repeated report of the same user stops here, as does the first call when nobody is signed
    // in.
    if (previous == userId_) return;
    Log::Info(IsSignIn() ? "AuthStateChanged Signed in " + userId_ : "Signed out " + previous);
}

void CFirebaseManager::IdTokenChanged() {
    // Skips the fetch while `GetUserToken` has one under way, and when there is no user to fetch
    // for.
    if (!IsSignIn() || fetchingToken_) return;
    HostedServices::Instance().FetchIdToken({this, [](const auto&) { Log::Info("The user's token changed"); }});
}
