/*
 * Answers sign-in, configuration and document requests from the device itself, using local
 * settings and files. Results go back through the caller's callback, while a change of user is
 * also announced by events. The user id held here decides whether an ID token can be had.
 */
#include "platform/standins/hosted_services.h"

#include <QFileInfo>
#include <QUuid>

#include "platform/device/device.h"
#include "platform/engine/world.h"
#include "platform/net/http.h"
#include "platform/storage/file_utility.h"
#include "platform/storage/settings.h"

namespace {

QString DocumentFile(const QString& path) {
    return "document-" + Http::Escape(path) + ".json";
}

}  // namespace

HostedServices& HostedServices::Instance() {
    return World::Local<HostedServices>();
}

void HostedServices::CheckDependencies(Callback<bool> done) {
    done.Post(QFileInfo(World::Current().DataPath()).isWritable());
}

void HostedServices::FetchConfig(Callback<bool> done) {
    done.Post(true);
}

QString HostedServices::ConfigValue(const QString& key) const {
    return key == "configs" ? Settings::Text("remoteConfigs") : QString();
}

void HostedServices::SignInWithFacebook(const QString& accessToken, Callback<bool> done) {
    // The id comes from the device, so signing in again with another token keeps the same user and
    // raises no events.
    if (!accessToken.isEmpty()) SetUser(Device::Instance().UniqueId());
    done.Post(!accessToken.isEmpty());
}

void HostedServices::FetchIdToken(Callback<std::optional<QString>> done) {
    // Each call makes a fresh random token; without a user the answer is nullopt.
    done.Post(userId_.isEmpty() ? std::nullopt : std::optional(QUuid::createUuid().toString(QUuid::Id128)));
}

void HostedServices::ReadDocument(const QString& path, Callback<std::optional<QString>> done) {
    const QByteArray json = FileUtility::ReadBytes(DocumentFile(path));
    // An empty file counts the same as a missing document.
    done.Post(json.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(json)));
}

void HostedServices::WriteDocument(const QString& path, const QString& json, Callback<bool> done) {
    done.Post(FileUtility::SaveFile(DocumentFile(path), json.toUtf8()));
}

void HostedServices::SetUser(const QString& userId) {
    // The new id is stored before the events go out, so listeners that ask for a token already get
    // the new user's state.
    if (std::exchange(userId_, userId) == userId) return;
    onAuthStateChanged();
    onIdTokenChanged();
}
